import { useState } from 'react';

import {
  type CleanOptions,
  data_clean_start,
  type DataCleanProgress,
  on_data_clean_progress,
} from '../../api/dataManage';
import { useJob } from '../../api/useJob';
import { useApp } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';
import { ConfirmDialog } from '../../widgets/ConfirmDialog';
import { clean_summary } from './choice';
import { DataCleanProgressDialog } from './DataCleanProgressDialog';

interface Props {
  choice: CleanOptions;
  disabled: boolean;
  onCleaned: (outcome: DataCleanProgress) => void;
  /** The agent has seen the result. */
  onClosed: () => void;
}

/** Asks once more, then starts the cleaning and shows it. */
export function CleanButton({ choice, disabled, onCleaned, onClosed }: Props) {
  const app = useApp();
  const [step, setStep] = useState<'asking' | 'cleaning' | null>(null);
  const [refusal, setRefusal] = useState<string>();
  const job = useJob(on_data_clean_progress, {
    onProgress(progress) {
      if (!progress.finished) return;
      app.appendLog(`数据清理结束: ${progress.message}`);
      onCleaned(progress);
    },
    refusalWhenDeaf: '监听清理进度失败：',
  });

  function start() {
    app.appendLog(`开始清理本地数据: ${clean_summary(choice)}`);
    setRefusal(undefined);
    setStep('cleaning');
    job
      .run(() => data_clean_start(choice))
      .catch((error: unknown) => setRefusal(String(error) || '启动清理失败'));
  }

  return (
    <>
      <ActionButton variant="primary" disabled={disabled} onClick={() => setStep('asking')}>
        确认清除
      </ActionButton>
      <ConfirmDialog
        open={step === 'asking'}
        title="确认清除"
        message={`将清理：${clean_summary(choice)}。清理前会自动备份，进度中可取消并恢复，清理完成后无法找回。确定继续吗？`}
        yesText="确认清除"
        noText="再想想"
        onConfirm={start}
        onCancel={() => setStep(null)}
      />
      {step === 'cleaning' && (
        <DataCleanProgressDialog
          progress={job.progress}
          startError={refusal}
          onClose={() => {
            setStep(null);
            onClosed();
          }}
        />
      )}
    </>
  );
}
