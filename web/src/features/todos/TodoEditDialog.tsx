import { type ReactNode, useState } from 'react';

import type { Dictionaries } from '../../api/dictionaries';
import { useToastClearOnOpen } from '../../api/toastClear';
import type { TodoItem } from '../../api/todos';
import { classes } from '../../lib/classes';
import { date_part } from '../../lib/dates';
import { useBusy } from '../../lib/useBusy';
import { ConfirmDiscard } from '../../widgets/ConfirmDialog';
import { DateField } from '../../widgets/DateField';
import { DropdownSelect } from '../../widgets/dropdown/DropdownSelect';
import { EditButtons } from '../../widgets/EditButtons';
import { ModalDialog } from '../../widgets/ModalDialog';
import { ToggleSwitch } from '../../widgets/ToggleSwitch';
import { code_options, type CodeField } from './todo';
import './TodoEditDialog.css';

interface Props {
  item: TodoItem;
  dicts: Dictionaries;
  /** Gives the stored to-do, or nothing after a failure that it has reported. */
  onSave: (item: TodoItem) => Promise<TodoItem | undefined>;
  onClose: () => void;
}

export function TodoEditDialog({ item, dicts, onSave, onClose }: Props) {
  useToastClearOnOpen();
  const [saved, setSaved] = useState(item);
  const [todo, setTodo] = useState(item);
  const [saving, whileSaving] = useBusy();
  const [asking, setAsking] = useState(false);
  const changed = Object.entries(todo).some(
    ([key, value]) => saved[key as keyof TodoItem] !== value,
  );

  async function save() {
    const stored = await onSave(todo);
    if (!stored) return;
    setSaved(stored);
    setTodo(stored);
  }

  return (
    <ModalDialog
      title={saved.id === 0 ? '添加待办事项' : '编辑待办事项'}
      variant="cart"
      className="modal--form todo-edit"
      closesOn="escape"
      busy={saving}
      onClose={changed ? () => setAsking(true) : onClose}
      footer={
        <EditButtons
          {...{ changed, saving, onClose }}
          onSave={() => void whileSaving(save)}
          onRevert={() => setTodo(saved)}
        />
      }
    >
      <fieldset className="todo-edit__fields" disabled={saving}>
        <Fields todo={todo} dicts={dicts} edit={(change) => setTodo({ ...todo, ...change })} />
      </fieldset>
      <ConfirmDiscard open={asking} onDiscard={onClose} onCancel={() => setAsking(false)} />
    </ModalDialog>
  );
}

interface FieldsProps {
  todo: TodoItem;
  dicts: Dictionaries;
  edit: (change: Partial<TodoItem>) => void;
}

function Fields({ todo, dicts, edit }: FieldsProps) {
  const labelled = (label: string, editor: ReactNode, wide = false) => (
    <div className={classes('ost-field', wide && 'ost-field--wide')}>
      <span className="ost-note">{label}</span>
      {editor}
    </div>
  );
  const select = (label: string, key: CodeField) =>
    labelled(
      label,
      <DropdownSelect
        label={label}
        options={code_options(dicts, key, todo[key])}
        value={todo[key]}
        onChange={(code) => edit({ [key]: code })}
      />,
    );
  const date = (label: string, key: 'registeredAt' | 'completedAt') =>
    labelled(
      label,
      <DateField
        label={label}
        value={date_part(todo[key])}
        onChange={(day) => edit({ [key]: day })}
      />,
    );
  type TextKey = 'contactName' | 'contactPhone' | 'subItem' | 'feedback';
  const text = (label: string, key: TextKey, maxLength: number, rows?: number) => {
    const Box = rows ? 'textarea' : 'input';
    return labelled(
      label,
      <Box
        {...{ maxLength, rows }}
        className="ost-input"
        aria-label={label}
        value={todo[key]}
        onChange={(event) => edit({ [key]: event.target.value })}
      />,
      rows !== undefined,
    );
  };

  return (
    <>
      {select('待办事项', 'categoryCode')}
      {select('分类', 'classifyCode')}
      {text('主要联系人', 'contactName', 40)}
      {text('联系电话', 'contactPhone', 30)}
      {text('待处理子事项', 'subItem', 500, 3)}
      {select('紧急程度', 'urgencyCode')}
      {select('状态', 'statusCode')}
      {date('登记时间', 'registeredAt')}
      {date('完成时间', 'completedAt')}
      {labelled(
        '置顶',
        <ToggleSwitch
          checked={todo.pinned}
          label={todo.pinned ? '已置顶' : '未置顶'}
          onChange={(pinned) => edit({ pinned })}
        />,
      )}
      {text('完成结果反馈', 'feedback', 500, 2)}
    </>
  );
}
