import { CircleCheck, Pencil } from 'lucide-react';

import type { Dictionaries } from '../../api/dictionaries';
import type { TodoItem } from '../../api/todos';
import { date_part } from '../../lib/dates';
import { PinFlagButton } from '../../widgets/FlagButtons';
import { IconButton } from '../../widgets/IconButton';
import { CustomerLinkButton } from '../todos/customerLink';
import { contact_of, dict_label } from '../todos/todo';
import type { Card } from './bands';

interface Props extends Card {
  dicts: Dictionaries;
  onEdit: (todo: TodoItem) => void;
  onFinish: (todo: TodoItem) => void;
  onPin: (todo: TodoItem) => void;
  onOpenCustomer: (todo: TodoItem) => void;
}

export function TodoCard({ todo, days = 0, dicts, ...on }: Props) {
  const classify = dict_label(dicts, 'classifyCode', todo.classifyCode);
  const title = [classify, contact_of(todo)].filter(Boolean).join(' - ');
  const urgency = dict_label(dicts, 'urgencyCode', todo.urgencyCode);
  const edit = () => on.onEdit(todo);

  return (
    <article className="todo-card">
      <header className="ost-bar">
        <h3 className="ost-spacer ost-ellipsis" title={title}>
          {title}
        </h3>
        {urgency && (
          <span className="ost-tag todo-card__urgency" data-code={todo.urgencyCode}>
            {urgency}
          </span>
        )}
      </header>
      <button type="button" className="todo-card__body" title="编辑待办事项" onClick={edit}>
        <span className="todo-card__text">{todo.subItem.trim() || '（无待处理子事项）'}</span>
        {todo.contactPhone.trim() && <span className="ost-note">{todo.contactPhone}</span>}
        <span className="ost-note ost-note--faint">
          {`登记于 ${date_part(todo.registeredAt) || '—'}`}
        </span>
      </button>
      <footer className="ost-bar todo-card__foot">
        <PinFlagButton active={todo.pinned} onClick={() => on.onPin(todo)} />
        <IconButton
          className="todo-card__done"
          label="标记完成"
          icon={CircleCheck}
          onClick={() => on.onFinish(todo)}
        />
        <span className="ost-spacer" />
        {days > 0 && <span className="ost-note">{`已 ${days} 天`}</span>}
        <CustomerLinkButton todo={todo} onOpen={on.onOpenCustomer} />
        <IconButton label="编辑待办事项" icon={Pencil} onClick={edit} />
      </footer>
    </article>
  );
}
