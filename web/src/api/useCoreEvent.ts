import { useEffect, useEffectEvent, useRef } from 'react';

import type { CoreEvent } from './bridge';

/**
 * Listens for as long as the component lives. The result waits until the listener is in place, and
 * gives the reason if it never will be.
 */
export function useCoreEvent<Payload>(
  event: CoreEvent<Payload>,
  handler: (payload: Payload) => void,
  onFailure?: (text: string) => void,
): () => Promise<string | undefined> {
  const handle = useEffectEvent(handler);
  const report = useEffectEvent((error: unknown) => onFailure?.(String(error)));
  const listening = useRef<Promise<string | undefined>>(null);

  useEffect(() => {
    const { ready, stop } = event((payload) => handle(payload));
    listening.current = ready.then(
      () => undefined,
      (error: unknown) => {
        report(error);
        return String(error);
      },
    );
    return stop;
  }, [event]);

  return async () => listening.current ?? undefined;
}
