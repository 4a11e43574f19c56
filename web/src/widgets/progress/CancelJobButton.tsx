import { useState } from 'react';

import { useBusy } from '../../lib/useBusy';
import { ActionButton } from '../ActionButton';
import { ConfirmDialog } from '../ConfirmDialog';

interface Props {
  label: string;
  /** Without it, a click cancels at once. */
  question?: { title: string; message: string; yesText: string; noText: string };
  /** Why the job cannot be cancelled just now. */
  refusal?: string;
  cancel: () => Promise<unknown>;
  onRequested: () => void;
  onFailure: (text: string) => void;
}

/** Asks the core to stop a job. The job's last payload tells when it has. */
export function CancelJobButton({ label, question, refusal, ...props }: Props) {
  const [asking, setAsking] = useState(false);
  const [cancelling, whileCancelling] = useBusy();

  const cancel = () =>
    void whileCancelling(async () => {
      try {
        await props.cancel();
        props.onRequested();
        setAsking(false);
      } catch (error) {
        props.onFailure(String(error));
      }
    });

  return (
    <div className="progress__actions">
      <ActionButton
        title={refusal}
        disabled={cancelling || refusal !== undefined}
        onClick={question ? () => setAsking(true) : cancel}
      >
        {cancelling ? '取消中…' : label}
      </ActionButton>
      {question && (
        <ConfirmDialog
          {...question}
          open={asking}
          busy={cancelling}
          onConfirm={cancel}
          onCancel={() => setAsking(false)}
        />
      )}
    </div>
  );
}
