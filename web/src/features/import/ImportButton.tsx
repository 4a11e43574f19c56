import { Upload } from 'lucide-react';
import { useState } from 'react';

import { import_start, on_import_progress } from '../../api/import';
import { useJob } from '../../api/useJob';
import { useApp } from '../../state/AppProvider';
import { ToolButton } from '../../widgets/ToolButton';
import { ImportDialog } from './ImportDialog';
import { ImportProgressDialog } from './ImportProgressDialog';

const LISTEN_FAILED = '监听导入进度失败: ';

interface Props {
  disabled: boolean;
  onFinished: () => void;
}

/** Leads through an import: the choice of a workbook, then its progress and result. */
export function ImportButton({ disabled, onFinished }: Props) {
  const app = useApp();
  const [step, setStep] = useState<'choosing' | 'importing' | null>(null);
  const job = useJob(on_import_progress, {
    onProgress({ finished, message, okCount, failCount, todoAdded }) {
      if (!finished) return;
      app.appendLog(
        `客户资料导入结束: ${message} 成功=${okCount} 失败=${failCount} 新增待办=${todoAdded}`,
      );
      onFinished();
    },
    onListenFailure: (text) => app.appendLog(LISTEN_FAILED + text),
    refusalWhenDeaf: LISTEN_FAILED,
  });

  async function start(path: string) {
    // A small import can be over before its start is answered.
    await job.run(
      () => import_start(path),
      (first, latest) => latest ?? first,
    );
    app.appendLog(`开始导入客户资料: ${path}`);
    setStep('importing');
  }

  const close = () => setStep(null);
  return (
    <>
      <ToolButton
        icon={Upload}
        title="从 Excel 导入客户资料"
        disabled={disabled}
        onClick={() => setStep('choosing')}
      >
        导入
      </ToolButton>
      {step === 'choosing' && <ImportDialog start={start} onClose={close} />}
      {step === 'importing' && job.progress && (
        <ImportProgressDialog progress={job.progress} onClose={close} />
      )}
    </>
  );
}
