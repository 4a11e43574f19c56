import { useEffect, useEffectEvent } from 'react';

/** Hears an event of the browser's window for as long as the component lives. */
export function useWindowEvent<Name extends keyof WindowEventMap>(
  name: Name,
  handler: (event: WindowEventMap[Name]) => void,
  { capture = false } = {},
) {
  const handle = useEffectEvent(handler);
  useEffect(() => {
    const listener = (event: WindowEventMap[Name]) => handle(event);
    window.addEventListener(name, listener, capture);
    return () => window.removeEventListener(name, listener, capture);
  }, [name, capture]);
}
