import { Check, CircleCheck, Pencil, RefreshCw } from 'lucide-react';
import { useCallback, useMemo, useState } from 'react';

import type { Dictionaries } from '../../api/dictionaries';
import { db_get_todo_columns, db_set_todo_columns, type TodoItem } from '../../api/todos';
import { useBusy } from '../../lib/useBusy';
import { useApp } from '../../state/AppProvider';
import { PinFlagButton } from '../../widgets/FlagButtons';
import { IconButton } from '../../widgets/IconButton';
import { ToolButton } from '../../widgets/ToolButton';
import { Grid } from '../grid/Grid';
import type { RowLook } from '../grid/GridRow';
import { GridToolbar } from '../grid/GridToolbar';
import type { RowList } from '../grid/RowList';
import { type LayoutStore, useGrid } from '../grid/useGrid';
import { CustomerLinkButton, useTodoCustomerLink } from '../todos/customerLink';
import { is_done, log_name, new_todo, status_change } from '../todos/todo';
import { TodoEditDialog } from '../todos/TodoEditDialog';
import { useTodos } from '../todos/useTodos';
import { display_text, TODO_TABLE_COLUMNS, type TodoColumn } from './columns';
import { TodoCell } from './TodoCell';
import './TodoTablePage.css';

const LAYOUT: LayoutStore = { read: db_get_todo_columns, write: db_set_todo_columns };

const delete_question = (count: number) =>
  count > 1
    ? `确定删除选中的 ${count} 条待办吗？删除后不可恢复。`
    : '确定删除该条待办吗？删除后不可恢复。';

export function TodoTablePage() {
  const app = useApp();
  const { list, dicts } = useTodos('待办');
  const textOf = useCallback(
    (todo: TodoItem, column: TodoColumn) => display_text(dicts, todo, column),
    [dicts],
  );
  const grid = useGrid(list, TODO_TABLE_COLUMNS, textOf, LAYOUT);
  const [editing, setEditing] = useState<TodoItem | null>(null);
  const { openCustomer, customerDialog } = useTodoCustomerLink();
  const look = useMemo(
    () => row_look(list, dicts, openCustomer, setEditing),
    [list, dicts, openCustomer],
  );
  const [marking, whileMarking] = useBusy();

  async function add() {
    const stored = await list.trySave(new_todo());
    if (!stored) return;
    grid.showNewRow(stored.id);
    app.appendLog('新增待办行');
  }

  async function markCheckedDone() {
    const open = grid.rows.filter((todo) => grid.checked.has(todo.id) && !is_done(todo));
    for (const { id } of open) {
      const todo = list.find(id); // as it stands now, for the agent may be typing on
      if (todo && !(await list.toggle(id, status_change(todo, 'done')))) return;
    }
    if (open.length === 0) {
      app.pushToast('所选待办均已完成');
    } else {
      app.pushToast(`已标记完成 ${open.length} 条`, 'success');
      app.appendLog(`标记完成待办 ${open.length} 条`);
    }
  }

  async function save(todo: TodoItem) {
    const stored = await list.trySave(todo);
    if (stored) {
      app.pushToast('已保存', 'success');
      app.appendLog(`待办修改：${log_name(stored)}`);
    }
    return stored;
  }

  return (
    <div className="ost-page">
      <header className="ost-page__head">
        <h1 className="ost-page__title ost-spacer">待办事项</h1>
        <ToolButton icon={RefreshCw} onClick={() => void list.load()}>
          刷新
        </ToolButton>
      </header>
      <div className="ost-page__body">
        <GridToolbar
          grid={grid}
          noun="待办"
          deleteQuestion={delete_question}
          zoomLabel="列表缩放"
          busy={marking}
          onAdd={() => void add()}
        >
          <ToolButton
            tone="success"
            icon={CircleCheck}
            title="将已勾选的待办标记为已完成"
            disabled={marking || grid.checked.size === 0}
            onClick={() => void whileMarking(markCheckedDone)}
          >
            {marking ? '处理中…' : '标记完成'}
          </ToolButton>
        </GridToolbar>
        <Grid grid={grid} look={look} actionsWidth={128} emptyText="暂无待办" />
      </div>
      {editing && (
        <TodoEditDialog
          item={editing}
          dicts={dicts}
          onSave={save}
          onClose={() => setEditing(null)}
        />
      )}
      {customerDialog}
    </div>
  );
}

function row_look(
  list: RowList<TodoItem>,
  dicts: Dictionaries,
  openCustomer: (todo: TodoItem) => void,
  openDialog: (todo: TodoItem) => void,
): RowLook<TodoItem, TodoColumn> {
  return {
    actions(todo) {
      const done = is_done(todo);
      const toggle = (change: Partial<TodoItem>) => void list.toggle(todo.id, change);
      return (
        <>
          <IconButton
            className="todo-tick"
            label={done ? '取消完成' : '标记完成'}
            icon={Check}
            iconSize={12}
            aria-pressed={done}
            onClick={() => toggle(status_change(todo, done ? 'open' : 'done'))}
          />
          <PinFlagButton active={todo.pinned} onClick={() => toggle({ pinned: !todo.pinned })} />
          <CustomerLinkButton todo={todo} onOpen={openCustomer} />
          <IconButton label="编辑待办事项" icon={Pencil} onClick={() => openDialog(todo)} />
        </>
      );
    },
    cell: (todo, column) => <TodoCell key={column.key} {...{ todo, column, dicts, list }} />,
    enter: (row) => row.querySelector<HTMLElement>('[data-field=contactName]')?.click(),
  };
}
