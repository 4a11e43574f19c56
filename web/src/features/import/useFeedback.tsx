import { useState } from 'react';

/** The line in which an import dialog tells how its last action went. */
export function useFeedback() {
  const [{ tip, error }, show] = useState<{ tip?: string; error?: string }>({});

  /** A text that the action answers with is shown as a tip. */
  async function attempt(action: () => Promise<unknown>) {
    show({});
    try {
      const answer = await action();
      if (typeof answer === 'string') show({ tip: answer });
    } catch (failure) {
      show({ error: String(failure) });
    }
  }

  const line = (error ?? tip) && (
    <p className={`ost-note ost-note--${error ? 'danger' : 'success'}`} role="status">
      {error ?? tip}
    </p>
  );
  return { line, attempt, refuse: (reason: string) => show({ error: reason }) };
}
