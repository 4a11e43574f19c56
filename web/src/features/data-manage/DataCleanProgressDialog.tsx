import { type CleanStep, data_clean_cancel, type DataCleanProgress } from '../../api/dataManage';
import { clamp } from '../../lib/numbers';
import { useApp } from '../../state/AppProvider';
import { CancelJobButton } from '../../widgets/progress/CancelJobButton';
import {
  ending_of,
  JobResult,
  ProgressBar,
  ProgressDialog,
} from '../../widgets/progress/ProgressDialog';

const TITLES = { succeeded: '清理完成', cancelled: '已取消清理', failed: '清理失败' };
const STEP_STATES = { pending: '等待', running: '进行中', done: '已完成' };

const USUAL_HINT = '清理过程中请勿关闭程序，可随时取消并恢复';
const STAGES = {
  backup: { text: '正在备份数据，请稍候…', hint: '清理前先备份，备份完成后才会开始清理' },
  clean: { text: '正在清理数据…', hint: USUAL_HINT },
  files: { text: '正在清理导入结果与更新缓存…', hint: USUAL_HINT },
  finish: { text: '正在收尾…', hint: USUAL_HINT },
  restore: { text: '正在恢复清理前的数据，请稍候…', hint: '正在用备份恢复数据，请勿关闭程序' },
};

const CANCEL_QUESTION = {
  title: '取消清理',
  message: '确定要取消清理吗？已清理的数据将用清理前的备份恢复。',
  yesText: '取消并恢复',
  noText: '继续清理',
};

interface Props {
  progress: DataCleanProgress | undefined;
  startError: string | undefined;
  onClose: () => void;
}

export function DataCleanProgressDialog({ progress, startError, onClose }: Props) {
  const ending = startError ? 'failed' : progress?.finished && ending_of(progress);
  const title = ending ? TITLES[ending] : '清理进度';
  const summary = startError ?? progress?.message ?? '';
  return (
    <ProgressDialog title={title} className="clean-progress">
      {ending ? (
        <JobResult {...{ ending, title, summary, onClose }} />
      ) : (
        <Running progress={progress} />
      )}
    </ProgressDialog>
  );
}

function Running({ progress }: Pick<Props, 'progress'>) {
  const app = useApp();
  const stage = STAGES[progress?.stage ?? 'backup'];
  return (
    <>
      <ul className="clean-steps">
        {progress?.steps.map((step) => (
          <Step key={step.key} step={step} />
        ))}
      </ul>
      <ProgressBar percent={clamp(progress?.percent ?? 0, 0, 100)} />
      <p>{progress ? progress.message || stage.text : '正在准备…'}</p>
      <p className="ost-note ost-note--faint">{stage.hint}</p>
      <CancelJobButton
        label="取消并恢复"
        question={CANCEL_QUESTION}
        refusal={progress?.canCancel ? undefined : '当前阶段不可取消'}
        cancel={data_clean_cancel}
        onRequested={() => app.appendLog('已请求取消数据清理')}
        onFailure={(text) => app.appendLog(`取消数据清理失败: ${text}`)}
      />
    </>
  );
}

function Step({ step: { label, state, deleted, total } }: { step: CleanStep }) {
  return (
    <li className={`ost-bar clean-step is-${state}`}>
      <span className={state === 'running' ? 'ost-spinner' : 'clean-step__dot'} aria-hidden>
        {state === 'done' && '✓'}
      </span>
      <span className="ost-spacer">{label}</span>
      {total > 0 && state !== 'pending' && (
        <span className="ost-note">{`${deleted} / ${total} 条`}</span>
      )}
      <span className="ost-note">{STEP_STATES[state]}</span>
    </li>
  );
}
