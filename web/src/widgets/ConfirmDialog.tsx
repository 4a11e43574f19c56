import { Check, X } from 'lucide-react';

import { useToastClearOnOpen } from '../api/toastClear';
import { ActionButton } from './ActionButton';
import './ConfirmDialog.css';
import { Layer } from './Layer';

interface Props {
  open: boolean;
  title?: string;
  message: string;
  yesText?: string;
  noText?: string;
  /** While busy it can be neither confirmed nor cancelled. */
  busy?: boolean;
  onConfirm: () => void;
  onCancel: () => void;
}

export function ConfirmDialog(props: Props) {
  const { open, title = '确认', yesText = '确认', noText = '取消', busy, onCancel } = props;
  useToastClearOnOpen(open);
  if (!open) return null;

  return (
    <Layer
      level="confirm"
      label={title}
      className="confirm"
      onBackdropClick={busy ? undefined : onCancel}
    >
      <header className="confirm__head">
        <h2>{title}</h2>
        <button
          type="button"
          className="confirm__close"
          aria-label="关闭"
          disabled={busy}
          onClick={onCancel}
        >
          ✕
        </button>
      </header>
      <div className="confirm__body">
        <span className="confirm__mark" aria-hidden>
          ?
        </span>
        <p className="confirm__message">{props.message}</p>
      </div>
      <footer className="confirm__foot">
        <ActionButton icon={X} disabled={busy} onClick={onCancel}>
          {noText}
        </ActionButton>
        <ActionButton variant="primary" icon={Check} disabled={busy} onClick={props.onConfirm}>
          {busy ? '处理中…' : yesText}
        </ActionButton>
      </footer>
    </Layer>
  );
}

interface DiscardProps {
  open: boolean;
  onDiscard: () => void;
  onCancel: () => void;
}

/** What an editing dialog asks before it closes over unsaved changes. */
export function ConfirmDiscard({ open, onDiscard, onCancel }: DiscardProps) {
  return (
    <ConfirmDialog
      open={open}
      title="放弃修改"
      message="当前有未保存的修改，确定放弃并关闭吗？"
      yesText="放弃并关闭"
      noText="继续编辑"
      onConfirm={onDiscard}
      onCancel={onCancel}
    />
  );
}
