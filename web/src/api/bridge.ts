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

/** Listens until the returned function is called, even when that comes before the shell's answer. */
export function subscribe(event: string, handler: (payload: unknown) => void): () => void {
  const subscription = window.ostrel.listen(event, handler);
  return () => void subscription.then((unsubscribe) => unsubscribe());
}
