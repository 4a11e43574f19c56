import { useEffect, useEffectEvent, useRef } from 'react';

import type { CoreEvent } from './bridge';

/**
 * Listens for as long as the component lives. The result waits until the listener is in place, and
 * tells whether it is.
 */
export function useCoreEvent<Payload>(
  event: CoreEvent<Payload>,
  handler: (payload: Payload) => void,
  onFailure?: (text: string) => void,
): () => Promise<boolean> {
  const handle = useEffectEvent(handler);
  const report = useEffectEvent((error: unknown) => onFailure?.(String(error)));
  const listening = useRef(Promise.resolve(false));

  useEffect(() => {
    const { ready, stop } = event((payload) => handle(payload));
    listening.current = ready.then(
      () => true,
      (error: unknown) => {
        report(error);
        return false;
      },
    );
    return stop;
  }, [event]);

  return () => listening.current;
}
