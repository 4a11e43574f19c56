import { ignore } from '../lib/ignore';

/** What the shell gives the program's own page. A call is rejected with the failure's text. */
export interface Bridge {
  invoke(name: string, args?: unknown): Promise<unknown>;
  listen(event: string, handler: (payload: unknown) => void): Promise<() => void>;
}

declare global {
  interface Window {
    ostrel: Bridge;
  }
}

/** False when the page was opened in an ordinary browser, where every call fails. */
export const in_shell = () => 'ostrel' in window;

export async function invoke<Answer = null>(name: string, args?: object): Promise<Answer> {
  return (await window.ostrel.invoke(name, args)) as Answer;
}

export interface Subscription {
  /** Settles once the shell has registered the listener. */
  ready: Promise<unknown>;
  /** May come before `ready`. */
  stop: () => void;
}

export type CoreEvent<Payload> = (handler: (payload: Payload) => void) => Subscription;

export function core_event<Payload = unknown>(name: string): CoreEvent<Payload> {
  return (handler) => {
    let stopped = false;
    const deliver = (payload: unknown) => stopped || handler(payload as Payload);
    const ready = (async () => window.ostrel.listen(name, deliver))();
    const registered = ready.catch(ignore);
    return {
      ready,
      stop() {
        stopped = true;
        void registered.then((unsubscribe) => unsubscribe?.());
      },
    };
  };
}
