import { type ReactNode, useMemo, useState } from 'react';

import { on_todos_updated, type TodoItem } from '../../api/todos';
import { useCoreEvent } from '../../api/useCoreEvent';
import { useStore } from '../../lib/store';
import { useApp } from '../../state/AppProvider';
import { useTodoCustomerLink } from '../todos/customerLink';
import { log_name, new_todo, status_change } from '../todos/todo';
import { TodoEditDialog } from '../todos/TodoEditDialog';
import { useTodos } from '../todos/useTodos';
import { BANDS, type BoardFilter, bucket_todo_cards, filter_board_todos, NO_FILTER } from './bands';
import { BoardTools } from './BoardTools';
import './TodoBoard.css';
import { TodoBoardColumn } from './TodoBoardColumn';
import { TodoCard } from './TodoCard';
import { TodoDoneDialog } from './TodoDoneDialog';

/** The open to-dos as reminders: the pinned ones, and those that have waited too long. */
export function TodoBoard({ extra }: { extra?: ReactNode }) {
  const app = useApp();
  const { list, dicts } = useTodos('待办看板');
  const { rows, loading } = useStore(list);
  useCoreEvent(on_todos_updated, () => void list.load());
  const pageSize = useState(10);
  const [filter, setFilter] = useState(NO_FILTER);
  const cards = useMemo(() => bucket_todo_cards(filter_board_todos(rows, filter)), [rows, filter]);
  const [editing, setEditing] = useState<TodoItem | null>(null);
  const [finishing, setFinishing] = useState<TodoItem | null>(null);
  const { openCustomer, customerDialog } = useTodoCustomerLink();

  function search(wanted: BoardFilter) {
    setFilter({ ...wanted }); // a new one each time, so that the columns start over
    void list.load();
  }

  const togglePin = ({ id, pinned }: TodoItem) =>
    void list.toggle(id, { pinned: !pinned }, (error) =>
      app.reportFailure(error, { fallback: '操作失败' }),
    );

  async function save(todo: TodoItem) {
    const stored = await list.trySave(todo);
    if (stored) {
      app.pushToast(todo.id === 0 ? '已添加待办事项' : '已保存', 'success');
      app.appendLog(`待办看板${todo.id === 0 ? '添加' : '修改'}：${log_name(stored)}`);
    }
    return stored;
  }

  async function finish(todo: TodoItem, feedback: string) {
    try {
      const change = { ...status_change(todo, 'done'), feedback: feedback.trim() || todo.feedback };
      await list.save({ ...todo, ...change });
      setFinishing(null);
      app.pushToast('已标记完成', 'success');
      app.appendLog(`待办看板标记完成：${log_name(todo)}`);
    } catch (error) {
      app.reportFailure(error, { fallback: '标记完成失败' });
    }
  }

  return (
    <div className="ost-page">
      <header className="ost-page__head board-tools">
        <h1 className="ost-page__title ost-spacer">待办看板</h1>
        {extra}
        <BoardTools {...{ dicts, pageSize, loading }} onSearch={search} />
      </header>
      <div className="board">
        {BANDS.map((band) => (
          <TodoBoardColumn
            key={band.key}
            {...{ band, pageSize, filter, loading }}
            cards={cards[band.key]}
            onAdd={() => setEditing({ ...new_todo(dicts), pinned: true })}
          >
            {(card) => (
              <TodoCard
                key={card.todo.id}
                {...card}
                dicts={dicts}
                onEdit={setEditing}
                onFinish={setFinishing}
                onPin={togglePin}
                onOpenCustomer={openCustomer}
              />
            )}
          </TodoBoardColumn>
        ))}
      </div>
      {editing && (
        <TodoEditDialog
          item={editing}
          dicts={dicts}
          onSave={save}
          onClose={() => setEditing(null)}
        />
      )}
      {finishing && (
        <TodoDoneDialog
          todo={finishing}
          onConfirm={(feedback) => finish(finishing, feedback)}
          onCancel={() => setFinishing(null)}
        />
      )}
      {customerDialog}
    </div>
  );
}
