import { useRef, useState } from 'react';

/** Runs one action at a time: while one is under way, the flag is set and others are dropped. */
export function useBusy() {
  const [busy, setBusy] = useState(false);
  // Two calls can come before the next drawing, and the second would not see the state.
  const running = useRef(false);

  async function whileBusy<Outcome>(action: () => Promise<Outcome>): Promise<Outcome | undefined> {
    if (running.current) return undefined;
    running.current = true;
    setBusy(true);
    try {
      return await action();
    } finally {
      running.current = false;
      setBusy(false);
    }
  }

  return [busy, whileBusy] as const;
}
