import { cancel_collect, type CollectProgress } from '../../api/collect';
import { useApp } from '../../state/AppProvider';
import { CancelJobButton } from '../../widgets/progress/CancelJobButton';
import { ending_of, JobResult, ProgressDialog } from '../../widgets/progress/ProgressDialog';
import './CollectProgressDialog.css';

interface Props {
  progress: CollectProgress;
  onClose: () => void;
}

export function CollectProgressDialog({ progress, phase, onClose }: Props & { phase: string }) {
  const finished = progress.done || progress.failed || progress.cancelled;
  return (
    <ProgressDialog title="数据采集" head="accent" level="collect" className="collect-progress">
      {finished ? (
        <Result progress={progress} onClose={onClose} />
      ) : (
        <Running {...progress} phase={phase} />
      )}
    </ProgressDialog>
  );
}

function Running({
  phase,
  cachedCount,
  totalResults,
  pageNo,
  totalPages,
}: CollectProgress & { phase: string }) {
  const app = useApp();
  return (
    <>
      <p className="collect-progress__phase">
        <span className="ost-spinner" />
        {phase || '正在采集客户列表…'}
      </p>
      <p className="collect-progress__count">
        {`已采集 ${cachedCount} 条，共 ${totalResults || '…'} 条`}
      </p>
      {(totalPages > 0 || pageNo > 0) && (
        <p className="ost-muted">
          {totalPages > 0 ? `正在处理第 ${pageNo} / ${totalPages} 页` : `正在处理第 ${pageNo} 页`}
        </p>
      )}
      <p className="ost-note ost-note--faint">请稍候，采集过程中请勿关闭窗口</p>
      <CancelJobButton
        label="取消采集"
        cancel={cancel_collect}
        onRequested={() => app.appendLog('已请求取消采集')}
        onFailure={(text) => app.reportFailure(text)}
      />
    </>
  );
}

function Result({ progress: { failed, cancelled, cachedCount, message }, onClose }: Props) {
  const ending = ending_of({ ok: !failed, cancelled });
  const texts = {
    succeeded: { title: '采集成功', summary: `共采集 ${cachedCount} 条客户数据` },
    cancelled: { title: '已取消', summary: message || '采集已取消' },
    failed: { title: '采集失败', summary: message || '采集未完成' },
  };
  return <JobResult ending={ending} {...texts[ending]} onClose={onClose} />;
}
