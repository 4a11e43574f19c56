import type { Dictionaries } from '../../api/dictionaries';
import type { TodoItem } from '../../api/todos';
import { today_text } from '../../lib/dates';
import type { SelectOption } from '../../widgets/dropdown/DropdownSelect';

/** The dictionary behind each field that holds a code. */
export const TODO_DICTIONARIES = {
  categoryCode: 'todo_category',
  classifyCode: 'todo_classify',
  urgencyCode: 'todo_urgency',
  statusCode: 'todo_status',
};

export type CodeField = keyof typeof TODO_DICTIONARIES;

export const is_code_field = (key: string): key is CodeField => key in TODO_DICTIONARIES;

const items_of = (dicts: Dictionaries, field: CodeField) => dicts[TODO_DICTIONARIES[field]] ?? [];

export function dict_label(dicts: Dictionaries, field: CodeField, code: string): string {
  return items_of(dicts, field).find((item) => item.code === code)?.label || code;
}

/** An empty choice, then `current` if the dictionary lacks it, then the dictionary. */
export function code_options(
  dicts: Dictionaries,
  field: CodeField,
  current = '',
  emptyLabel = '请选择',
): SelectOption[] {
  const options = items_of(dicts, field).map(({ code, label }) => ({ value: code, label }));
  const isStray = current !== '' && !options.some(({ value }) => value === current);
  const stray = isStray ? [{ value: current, label: current }] : [];
  return [{ value: '', label: emptyLabel }, ...stray, ...options];
}

/** A dictionary that lacks the usual code gives its first one. */
export function new_todo(dicts: Dictionaries = {}): TodoItem {
  const usual = (field: CodeField, code: string) => {
    const items = items_of(dicts, field);
    return (items.find((item) => item.code === code) ?? items[0])?.code ?? code;
  };
  return {
    id: 0,
    ownerUid: '',
    categoryCode: usual('categoryCode', 'policy_review'),
    classifyCode: '',
    contactName: '',
    contactPhone: '',
    subItem: '',
    urgencyCode: usual('urgencyCode', 'critical'),
    statusCode: 'open',
    registeredAt: today_text(),
    completedAt: '',
    feedback: '',
    updatedAt: '',
    pinned: false,
    locked: false,
    dataType: '',
    dataId: 0,
  };
}

export const is_done = (todo: TodoItem) => todo.statusCode === 'done';

/** A new status, and what it does to the day of completion. */
export function status_change(todo: TodoItem, statusCode: string): Partial<TodoItem> {
  if (statusCode === 'done') {
    return { statusCode, completedAt: todo.completedAt.trim() || today_text() };
  }
  return statusCode === 'open' ? { statusCode, completedAt: '' } : { statusCode };
}

export const has_customer_link = (todo: TodoItem) => todo.dataType !== '' && todo.dataId > 0;

export const contact_of = (todo: TodoItem) => todo.contactName.trim() || '未填写联系人';

export const log_name = (todo: TodoItem) => todo.contactName || String(todo.id);
