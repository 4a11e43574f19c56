import { useState } from 'react';

import type { CoreEvent } from './bridge';
import { useCoreEvent } from './useCoreEvent';

interface JobHandlers<Progress> {
  /** Hears every payload, though the screen may skip some. */
  onProgress: (progress: Progress) => void;
  onListenFailure?: (text: string) => void;
  /** For a job that only its events can end: without them `run` fails, with this before the reason. */
  refusalWhenDeaf?: string;
}

/**
 * Follows a long job of the core. Each payload redraws the calling component, which should
 * therefore be no more than the job's dialog and the button that opens it.
 */
export function useJob<Progress>(event: CoreEvent<Progress>, handlers: JobHandlers<Progress>) {
  const [progress, setProgress] = useState<Progress>();
  const whyDeaf = useCoreEvent(
    event,
    (payload) => {
      setProgress(payload);
      handlers.onProgress(payload);
    },
    handlers.onListenFailure,
  );

  /**
   * Starts the job once its events can be heard, or a fast one would end unseen. `conclude` makes
   * the progress from the command's answer and the last payload since this start.
   */
  async function run<Answer>(
    command: () => Promise<Answer>,
    conclude?: (answer: Answer, last: Progress | undefined) => Progress,
  ): Promise<Answer> {
    setProgress(undefined);
    const reason = await whyDeaf();
    if (reason !== undefined && handlers.refusalWhenDeaf) {
      // eslint-disable-next-line @typescript-eslint/only-throw-error -- a text, as the core's are
      throw handlers.refusalWhenDeaf + reason;
    }
    const answer = await command();
    if (conclude) setProgress((last) => conclude(answer, last));
    return answer;
  }

  return { progress, run };
}
