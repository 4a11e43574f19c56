import { vi } from 'vitest';

type Answers = Record<string, (args: never) => unknown>;

/** Stands in for the bridge. A command without an answer here gives null. */
export function fake_core(answers: Answers = {}) {
  const calls: [name: string, args: unknown][] = [];
  const listeners = new Set<{ event: string; handler: (payload: unknown) => void }>();
  window.ostrel = {
    async invoke(name, args) {
      calls.push([name, args]);
      return (await answers[name]?.(args as never)) ?? null;
    },
    async listen(event, handler) {
      await new Promise((registered) => setTimeout(registered));
      const listener = { event, handler };
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
  };
  return {
    calls,
    listeners,
    argsOf: (name: string) => calls.filter(([called]) => called === name).map(([, args]) => args),
    emit(event: string, payload: unknown = null) {
      for (const listener of listeners) if (listener.event === event) listener.handler(payload);
    },
  };
}

/** The core's failures are texts. */
// eslint-disable-next-line @typescript-eslint/prefer-promise-reject-errors
export const refuse = (text: string) => Promise.reject(text);

/** Lets this many milliseconds of fake time pass, with all that they set off. */
export const pass = (milliseconds = 0) => vi.advanceTimersByTimeAsync(milliseconds);
