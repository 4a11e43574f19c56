import { type KeyboardEvent, type SyntheticEvent, useState } from 'react';

import type { Dictionaries } from '../../api/dictionaries';
import type { TodoItem } from '../../api/todos';
import { classes } from '../../lib/classes';
import { LAST_DATE } from '../../lib/dates';
import { on_keys } from '../../lib/keys';
import { DropdownSelect } from '../../widgets/dropdown/DropdownSelect';
import type { RowList } from '../grid/RowList';
import { code_options, is_code_field, is_done, status_change } from '../todos/todo';
import { display_text, type TodoColumn } from './columns';

interface Props {
  todo: TodoItem;
  column: TodoColumn;
  dicts: Dictionaries;
  list: RowList<TodoItem>;
}

/** Shows its text until it is clicked, and an editor from then until that is left. */
export function TodoCell({ todo, column, dicts, list }: Props) {
  // An edit that ends by a key hands the focus back, so that Tab goes on from here.
  const [mode, setMode] = useState<'shown' | 'editing' | 'refocused'>('shown');
  const { key, label } = column;

  function change(value: string) {
    if (value === todo[key]) return;
    list.edit(todo.id, (row) =>
      key === 'statusCode' ? status_change(row, value) : { [key]: value },
    );
    if (is_code_field(key)) void list.saveEdits(todo.id);
  }

  if (mode !== 'editing') {
    const text = display_text(dicts, todo, column);
    const pill = key === 'statusCode' && text !== '';
    return (
      <td>
        <button
          type="button"
          className={classes('todo-cell', key === 'statusCode' && 'todo-cell--status')}
          title={text}
          data-field={key}
          autoFocus={mode === 'refocused'}
          onClick={() => setMode('editing')}
        >
          {pill ? (
            <span className={classes('ost-tag todo-status', is_done(todo) && 'is-done')}>
              {text}
            </span>
          ) : (
            text || '—'
          )}
        </button>
      </td>
    );
  }

  return (
    <td className="todo-cell-editor">
      {is_code_field(key) ? (
        <DropdownSelect
          size="sm"
          label={label}
          options={code_options(dicts, key, todo[key])}
          value={todo[key]}
          defaultOpen
          onChange={change}
          onClose={() => setMode('refocused')}
        />
      ) : (
        <TextEditor
          column={column}
          value={todo[key]}
          onCommit={change}
          onEnd={(byKey) => setMode(byKey ? 'refocused' : 'shown')}
        />
      )}
    </td>
  );
}

interface EditorProps {
  column: TodoColumn;
  value: string;
  onCommit: (value: string) => void;
  onEnd: (byKey: boolean) => void;
}

type Box = HTMLInputElement | HTMLTextAreaElement;

function focus_at_end(box: Box | null) {
  box?.focus();
  if (box && box.type !== 'date') box.setSelectionRange(box.value.length, box.value.length);
}

function TextEditor({ column: { label, editor }, value, onCommit, onEnd }: EditorProps) {
  const [text, setText] = useState(value);

  function commit({ currentTarget, type }: SyntheticEvent<Box>) {
    // A date that is half typed reads as empty, and would wipe the stored one.
    if (!currentTarget.validity.badInput) onCommit(text);
    onEnd(type === 'keydown');
  }

  function onKeyDown(event: KeyboardEvent<Box>) {
    const enterCommits = editor !== 'lines' || event.ctrlKey || event.metaKey;
    on_keys<Box>({ Enter: enterCommits ? commit : undefined, Escape: () => onEnd(true) })(event);
  }

  const props = {
    ref: focus_at_end,
    className: 'ost-input',
    'aria-label': label,
    value: text,
    onChange: ({ target }: { target: Box }) => setText(target.value),
    onBlur: commit,
    onKeyDown,
  };
  return editor === 'lines' ? (
    <textarea {...props} rows={2} />
  ) : (
    <input {...props} type={editor} max={LAST_DATE} />
  );
}
