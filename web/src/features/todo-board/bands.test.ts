import { expect, test } from 'vitest';

import { new_todo } from '../todos/todo';
import { bucket_todo_cards, days_since_registered, filter_board_todos, NO_FILTER } from './bands';

const NOW = new Date(2024, 2, 15, 0, 30);

test.each([
  [' 2024/3/5 23:00', 10],
  ['2024-02-31', 13],
  ['2024.3.16', -1],
  ['2024-13-01', undefined],
  ['', undefined],
])('%j was %s days ago', (text, days) => {
  expect(days_since_registered(text, NOW)).toBe(days);
});

test('open to-dos fall into bands, the oldest first, and a pinned one shows twice', () => {
  const todos = [3, 4, 5, 6, 10, 11, 11, 14, 14].map((days, id) => ({
    ...new_todo(),
    id,
    registeredAt: `2024-03-${15 - days}`,
    pinned: id === 0 || id >= 7,
    statusCode: id === 8 ? 'done' : 'open',
  }));
  const ids = Object.values(bucket_todo_cards(todos, NOW)).map((cards) =>
    cards.map(({ todo }) => todo.id),
  );
  expect(ids).toEqual([
    [0, 7],
    [7, 6, 5],
    [4, 3],
    [2, 1],
  ]);
});

test('a keyword finds a name or a phone, within the chosen urgency', () => {
  const todos = [
    { contactName: 'Amy' },
    { contactPhone: 'am1' },
    { contactName: 'am', urgencyCode: 'high' },
    {},
  ].map((fields) => ({ ...new_todo(), ...fields }));
  const filter = { ...NO_FILTER, keyword: ' AM ', urgencyCode: 'critical' };
  expect(filter_board_todos(todos, filter)).toEqual(todos.slice(0, 2));
});
