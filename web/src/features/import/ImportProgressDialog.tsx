import { Check, Download } from 'lucide-react';

import { choose_workbook_to_save } from '../../api/fileDialogs';
import { import_cancel, import_result_save, type ImportProgress } from '../../api/import';
import { percent_of } from '../../lib/numbers';
import { useBusy } from '../../lib/useBusy';
import { useApp } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';
import { CancelJobButton } from '../../widgets/progress/CancelJobButton';
import {
  ending_of,
  ProgressBar,
  ProgressDialog,
  StatCard,
} from '../../widgets/progress/ProgressDialog';
import './import.css';
import { useFeedback } from './useFeedback';

const HEADINGS = { succeeded: '导入完成', cancelled: '已取消导入', failed: '导入失败' };

const CANCEL_QUESTION = {
  title: '取消导入',
  message: '确定要取消当前导入吗？已导入的数据会保留，未处理的数据将不再导入。',
  yesText: '确认取消',
  noText: '继续导入',
};

interface Props {
  progress: ImportProgress;
  onClose: () => void;
}

export function ImportProgressDialog({ progress, onClose }: Props) {
  const { finished, okCount, failCount, currentKind, currentIndex } = progress;
  const totals = Object.entries({
    人员信息: progress.personTotal,
    保单信息: progress.policyTotal,
    保单险种明细: progress.planTotal,
    保单受益人: progress.benTotal,
  });
  const total = totals.reduce((sum, [, count]) => sum + count, 0);
  const done = okCount + failCount;
  const percent = percent_of(done, total);
  const current = currentKind ? `${currentKind}（第 ${currentIndex} 条）` : '准备中…';

  return (
    <ProgressDialog
      title={finished ? HEADINGS[ending_of(progress)] : '导入进度'}
      className="import-progress"
    >
      <div className="progress__cards">
        {totals.map(([label, count]) => (
          <StatCard key={label} label={label} unit="条">
            {count}
          </StatCard>
        ))}
      </div>
      <div className="progress__cards progress__cards--current">
        <StatCard label="当前导入" tone="text">
          {finished ? '—' : current}
        </StatCard>
        <StatCard label="成功数" tone="success">
          {okCount}
        </StatCard>
        <StatCard label="失败数" tone="danger">
          {failCount}
        </StatCard>
      </div>
      <ProgressBar percent={percent} text={`${done} / ${total}（${percent}%）`} />
      {finished ? <Result progress={progress} onClose={onClose} /> : <Running {...progress} />}
    </ProgressDialog>
  );
}

function Running({ currentName }: ImportProgress) {
  const app = useApp();
  return (
    <>
      <p className="ost-ellipsis">{currentName ? `正在导入：${currentName}` : '正在读取并导入…'}</p>
      <p className="ost-note ost-note--faint">导入过程中请勿关闭软件</p>
      <CancelJobButton
        label="取消导入"
        question={CANCEL_QUESTION}
        cancel={import_cancel}
        onRequested={() => app.appendLog('已请求取消导入')}
        onFailure={(text) => app.appendLog(`取消导入失败: ${text}`)}
      />
    </>
  );
}

function summary_of({ cancelled, okCount, failCount, todoAdded }: ImportProgress): string {
  const rows = cancelled
    ? `导入已取消：已处理 ${okCount + failCount} 条，其余未处理`
    : `成功 ${okCount} 条，失败 ${failCount} 条`;
  return todoAdded > 0 ? `${rows}；新增待办事项 ${todoAdded} 条` : rows;
}

function Result({ progress, onClose }: Props) {
  const app = useApp();
  const feedback = useFeedback();
  const [saving, whileSaving] = useBusy();
  const { message, resultName } = progress;

  async function saveResult() {
    const path = await choose_workbook_to_save('保存导入结果', resultName || '导入结果.xlsx');
    if (!path) return undefined;
    await import_result_save(path);
    app.appendLog(`导入结果已保存: ${path}`);
    return `结果已保存：${path}`;
  }

  return (
    <>
      {ending_of(progress) !== 'failed' && (
        <p role="status">
          <b>{summary_of(progress)}</b>
        </p>
      )}
      {!['', '导入完成', '导入已取消'].includes(message) && (
        <p className="ost-note ost-note--danger">{message}</p>
      )}
      <p className="ost-note">可下载结果 Excel，在【导入汇总】表中查看每条数据的导入结果</p>
      {feedback.line}
      <div className="progress__actions">
        <ActionButton
          icon={Download}
          disabled={saving}
          onClick={() => void whileSaving(() => feedback.attempt(saveResult))}
        >
          {saving ? '保存中…' : '下载结果 Excel'}
        </ActionButton>
        <ActionButton variant="primary" icon={Check} autoFocus onClick={onClose}>
          完成
        </ActionButton>
      </div>
    </>
  );
}
