import type { ReactNode } from 'react';

import { useToastClearOnOpen } from '../../api/toastClear';
import { classes } from '../../lib/classes';
import { ActionButton } from '../ActionButton';
import { Layer, type Level } from '../Layer';
import './ProgressDialog.css';

interface Props {
  title: string;
  head?: 'light' | 'accent';
  level?: Level;
  className?: string;
  children: ReactNode;
}

/** The frame of a long job. Only the job's own buttons close it. */
export function ProgressDialog({ title, head = 'light', level = 'confirm', ...props }: Props) {
  useToastClearOnOpen();
  return (
    <Layer level={level} label={title} className={classes('progress', props.className)}>
      <h2 className={`progress__head progress__head--${head}`}>{title}</h2>
      <div className="progress__body">{props.children}</div>
    </Layer>
  );
}

export function ProgressBar({ percent, text }: { percent: number; text?: string }) {
  return (
    <div className="progress-bar">
      <div className="progress-bar__track" role="progressbar" aria-valuenow={percent}>
        <div className="progress-bar__fill" style={{ width: `${percent}%` }} />
      </div>
      <span className="progress-bar__text">{text ?? `${percent}%`}</span>
    </div>
  );
}

interface StatProps {
  label: string;
  tone?: 'success' | 'danger' | 'pending' | 'text';
  unit?: string;
  children: ReactNode;
}

export function StatCard({ label, tone, unit, children }: StatProps) {
  return (
    <div className="stat-card">
      <span className="ost-note">{label}</span>
      <span className={classes('stat-card__value', tone && `stat-card__value--${tone}`)}>
        {children}
        {unit && <span className="ost-note stat-card__unit">{unit}</span>}
      </span>
    </div>
  );
}

export type Ending = 'succeeded' | 'cancelled' | 'failed';

export function ending_of({ ok, cancelled }: { ok: boolean; cancelled: boolean }): Ending {
  if (cancelled) return 'cancelled';
  return ok ? 'succeeded' : 'failed';
}

const MARKS = { succeeded: '✓', cancelled: '!', failed: '✕' };

export function EndingMark({ ending }: { ending: Ending }) {
  return (
    <span className={`ending-mark ending-mark--${ending}`} aria-hidden>
      {MARKS[ending]}
    </span>
  );
}

interface ResultProps {
  ending: Ending;
  title: string;
  summary: string;
  onClose: () => void;
  children?: ReactNode;
}

/** How a job ended. */
export function JobResult({ ending, title, summary, onClose, children }: ResultProps) {
  return (
    <div className="job-result" role="status">
      <EndingMark ending={ending} />
      <h3 className="job-result__title">{title}</h3>
      <p className="job-result__summary">{summary}</p>
      {children}
      <ActionButton variant="primary" autoFocus onClick={onClose}>
        完成
      </ActionButton>
    </div>
  );
}
