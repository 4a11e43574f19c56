import { cancel_export, type ExportProgress } from '../../api/cart';
import { useApp } from '../../state/AppProvider';
import { CancelJobButton } from '../../widgets/progress/CancelJobButton';
import {
  ending_of,
  JobResult,
  ProgressBar,
  ProgressDialog,
  StatCard,
} from '../../widgets/progress/ProgressDialog';
import { export_texts } from './exportTexts';

const HEADINGS = { succeeded: '导出完成', cancelled: '已取消导出', failed: '导出失败' };

const CANCEL_QUESTION = {
  title: '取消导出',
  message: '确定要取消当前导出吗？已拉取的数据不会写入完整 Excel。',
  yesText: '确认取消',
  noText: '继续导出',
};

interface Props {
  progress: ExportProgress | undefined;
  expectedTotal: number;
  onClose: () => void;
}

export function ExportProgressDialog({ progress, expectedTotal, onClose }: Props) {
  return (
    <ProgressDialog title={progress?.finished ? HEADINGS[ending_of(progress)] : '导出进度'}>
      {progress?.finished ? (
        <Result progress={progress} onClose={onClose} />
      ) : (
        <Running progress={progress} expectedTotal={expectedTotal} />
      )}
    </ProgressDialog>
  );
}

function Running({ progress, expectedTotal }: Omit<Props, 'onClose'>) {
  const app = useApp();
  const texts = export_texts(progress, expectedTotal);
  const stats = progress?.stats;
  const total = (label: string, value: number | null = null) => (
    <StatCard label={label} tone={value === null ? 'pending' : undefined}>
      {value ?? '正在统计'}
    </StatCard>
  );
  const count = (value = 0) => (progress?.kind === 2 ? '—' : value);

  return (
    <>
      <div className="progress__cards">
        {total('人员条数', stats?.personTotal ?? expectedTotal)}
        {total('保单条数', stats?.policyTotal)}
        {total('保单险种条数', stats?.planTotal)}
        {total('保单受益人条数', stats?.benTotal)}
      </div>
      <div className="progress__cards progress__cards--current">
        <StatCard label="当前导出" tone="text">
          {texts.current}
        </StatCard>
        <StatCard label={texts.okLabel} tone="success">
          {count(progress?.okCount)}
        </StatCard>
        <StatCard label={texts.failLabel} tone="danger">
          {count(progress?.failCount)}
        </StatCard>
      </div>
      <ProgressBar percent={texts.percent} />
      <p className="ost-ellipsis">{texts.working}</p>
      <p className="ost-note ost-ellipsis">{texts.detail}</p>
      <p className="ost-note ost-note--faint">请稍候，导出过程中请勿关闭窗口</p>
      <CancelJobButton
        label="取消导出"
        question={CANCEL_QUESTION}
        cancel={cancel_export}
        onRequested={() => app.appendLog('已请求取消导出')}
        onFailure={(text) => app.appendLog(`取消导出失败: ${text}`)}
      />
    </>
  );
}

function Result({ progress, onClose }: { progress: ExportProgress; onClose: () => void }) {
  const { okCount, failCount, savePath, message } = progress;
  const ending = ending_of(progress);
  const texts = {
    succeeded: { title: '导出成功', summary: `成功 ${okCount} 人，失败 ${failCount} 人` },
    cancelled: { title: '已取消导出', summary: '导出已中断，可稍后重新导出' },
    failed: { title: '导出失败', summary: message || '导出失败，请稍后重试' },
  };
  return (
    <JobResult ending={ending} {...texts[ending]} onClose={onClose}>
      {ending === 'succeeded' && savePath && <p className="ost-note">{`文件：${savePath}`}</p>}
      {ending === 'succeeded' && message && <p className="ost-note">{message}</p>}
    </JobResult>
  );
}
