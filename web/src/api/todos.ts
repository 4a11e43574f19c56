import { core_event, invoke } from './bridge';

export interface TodoItem {
  /** 0 until it is stored. */
  id: number;
  ownerUid: string;
  categoryCode: string;
  classifyCode: string;
  contactName: string;
  contactPhone: string;
  subItem: string;
  urgencyCode: string;
  statusCode: string;
  registeredAt: string;
  completedAt: string;
  feedback: string;
  updatedAt: string;
  pinned: boolean;
  locked: boolean;
  /** With `dataId`, the row of a customer's profile that it is about. */
  dataType: string;
  dataId: number;
}

export const db_list_todos = () => invoke<TodoItem[]>('db_list_todos');
export const db_upsert_todo = (item: TodoItem) => invoke<TodoItem>('db_upsert_todo', { item });
export const db_delete_todos = (ids: number[]) => invoke<number>('db_delete_todos', { ids });
export const db_todo_customer_id = (dataType: string, dataId: number) =>
  invoke<number | null>('db_todo_customer_id', { dataType, dataId });
export const db_get_todo_columns = () => invoke<string>('db_get_todo_columns');
export const db_set_todo_columns = (value: string) => invoke('db_set_todo_columns', { value });

export const on_todos_updated = core_event('todos-updated');
