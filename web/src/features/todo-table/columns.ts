import type { Dictionaries } from '../../api/dictionaries';
import type { TodoItem } from '../../api/todos';
import type { Column } from '../grid/columnSet';
import { dict_label, is_code_field } from '../todos/todo';

type TextKey = { [Key in keyof TodoItem]: TodoItem[Key] extends string ? Key : never };

export interface TodoColumn extends Column {
  key: TextKey[keyof TodoItem];
  /** A field that holds a code is edited with a select; any other with one line of text, or this. */
  editor?: 'lines' | 'date';
}

export const TODO_TABLE_COLUMNS: TodoColumn[] = [
  { key: 'categoryCode', label: '待办事项', width: 88 },
  { key: 'classifyCode', label: '分类', width: 160 },
  { key: 'contactName', label: '主要联系人', width: 130 },
  { key: 'contactPhone', label: '联系电话', width: 120 },
  { key: 'subItem', label: '待处理子事项', width: 180, editor: 'lines' },
  { key: 'urgencyCode', label: '紧急程度', width: 90 },
  { key: 'statusCode', label: '状态', width: 76 },
  { key: 'registeredAt', label: '登记时间', width: 112, editor: 'date' },
  { key: 'completedAt', label: '完成时间', width: 112, editor: 'date' },
  { key: 'feedback', label: '完成结果反馈', width: 130, editor: 'lines' },
];

export function display_text(dicts: Dictionaries, todo: TodoItem, { key }: TodoColumn): string {
  return is_code_field(key) ? dict_label(dicts, key, todo[key]) : todo[key];
}
