import type { TodoItem } from '../../api/todos';
import { match_date } from '../../lib/dates';
import { is_done } from '../todos/todo';

export const BANDS = [
  { key: 'pinned', title: '置顶待办', colour: '#2563eb' },
  { key: 'over10', title: '超过10天未处理', colour: '#dc2626' },
  { key: 'over5', title: '超过5天未处理', colour: '#ea580c' },
  { key: 'over3', title: '超过3天未处理', colour: '#ca8a04' },
] as const;

export type Band = (typeof BANDS)[number];

export interface Card {
  todo: TodoItem;
  /** Since its registration; none when that date cannot be read. */
  days: number | undefined;
}

const DAY_MS = 86_400_000;

/** Counted in UTC, where every day is as long as the next. */
export function days_since_registered(text: string, now: Date): number | undefined {
  const date = match_date(/^\s*(\d{4})[-/.](\d{1,2})[-/.](\d{1,2})/, text);
  if (!date) return undefined;
  const today = Date.UTC(now.getFullYear(), now.getMonth(), now.getDate());
  return (today - new Date(0).setUTCFullYear(date[0], date[1] - 1, date[2])) / DAY_MS;
}

/** A pinned to-do shows in its age band too. */
export function bucket_todo_cards(
  todos: readonly TodoItem[],
  now = new Date(),
): Record<Band['key'], Card[]> {
  const cards = todos
    .filter((todo) => !is_done(todo))
    .map((todo) => ({ todo, days: days_since_registered(todo.registeredAt, now) }));
  const aged = (over: number, upTo: number) =>
    cards
      .filter(({ days = 0 }) => days > over && days <= upTo)
      .sort((a, b) => (b.days ?? 0) - (a.days ?? 0) || b.todo.id - a.todo.id);
  return {
    pinned: cards.filter(({ todo }) => todo.pinned),
    over10: aged(10, Infinity),
    over5: aged(5, 10),
    over3: aged(3, 5),
  };
}

export const NO_FILTER = { classifyCode: '', urgencyCode: '', keyword: '' };

export type BoardFilter = typeof NO_FILTER;

export function filter_board_todos(todos: readonly TodoItem[], filter: BoardFilter): TodoItem[] {
  const keyword = filter.keyword.trim().toLowerCase();
  return todos.filter(
    (todo) =>
      (!filter.classifyCode || todo.classifyCode === filter.classifyCode) &&
      (!filter.urgencyCode || todo.urgencyCode === filter.urgencyCode) &&
      `${todo.contactName}\n${todo.contactPhone}`.toLowerCase().includes(keyword),
  );
}
