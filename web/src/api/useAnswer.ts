import { useEffect, useEffectEvent, useState } from 'react';

import { useRound } from '../lib/useRound';

interface Outcome<Answer> {
  round: number;
  answer?: Answer;
  failure?: string;
}

/**
 * Asks when the component appears and on `reload`. Only the latest question's answer counts, and a
 * failure leaves the previous answer in place.
 */
export function useAnswer<Answer>(ask: () => Promise<Answer>, onFailure?: (text: string) => void) {
  const [round, reload] = useRound();
  const [outcome, setOutcome] = useState<Outcome<Answer>>({ round: 0 });
  const report = useEffectEvent((failure: string) => onFailure?.(failure));

  useEffect(() => {
    let wanted = true;
    ask().then(
      (answer) => wanted && setOutcome({ round, answer }),
      (error: unknown) => {
        if (!wanted) return;
        setOutcome(({ answer }) => ({ round, answer, failure: String(error) }));
        report(String(error));
      },
    );
    return () => void (wanted = false);
  }, [ask, round]);

  const { answer, failure } = outcome;
  return { answer, failure, loading: outcome.round !== round, reload };
}
