import { useState } from 'react';

import { useToastClearOnOpen } from '../../api/toastClear';
import type { TodoItem } from '../../api/todos';
import { useBusy } from '../../lib/useBusy';
import { ActionButton } from '../../widgets/ActionButton';
import { ModalDialog } from '../../widgets/ModalDialog';
import { contact_of } from '../todos/todo';

interface Props {
  todo: TodoItem;
  onConfirm: (feedback: string) => Promise<void>;
  onCancel: () => void;
}

export function TodoDoneDialog({ todo, onConfirm, onCancel }: Props) {
  useToastClearOnOpen();
  const [feedback, setFeedback] = useState(todo.feedback);
  const [busy, whileBusy] = useBusy();
  const subItem = todo.subItem.trim();

  const footer = (
    <>
      <ActionButton disabled={busy} onClick={onCancel}>
        取消
      </ActionButton>
      <ActionButton
        variant="primary"
        disabled={busy}
        onClick={() => void whileBusy(() => onConfirm(feedback))}
      >
        {busy ? '处理中…' : '确认完成'}
      </ActionButton>
    </>
  );

  return (
    <ModalDialog
      title="标记完成"
      variant="cart"
      className="modal--form todo-done"
      busy={busy}
      footer={footer}
      onClose={onCancel}
    >
      <p className="confirm__message">
        {`确认将「${contact_of(todo)}」${subItem && `的“${subItem}”`}标记为已完成吗？`}
      </p>
      <label className="ost-field">
        <span className="ost-note">完成结果反馈（选填）</span>
        <textarea
          className="ost-input"
          rows={4}
          maxLength={500}
          placeholder="例如：已电话联系客户，补全联系电话"
          autoFocus
          disabled={busy}
          value={feedback}
          onChange={(event) => setFeedback(event.target.value)}
        />
      </label>
    </ModalDialog>
  );
}
