import { expect, test } from 'vitest';

import type { DataManageInfo } from '../../api/dataManage';
import { can_start, choose, clean_summary, NOTHING_CHOSEN } from './choice';
import { size_text } from './Locations';

const info = { running: false, confirmText: '确认清空' } as DataManageInfo;

test.each([
  [{}, false],
  [{ todosManual: true }, false],
  [{ logs: true }, true],
  [{ all: true, confirmText: '确认' }, false],
  [{ all: true, confirmText: '确认清空 ' }, true],
])('%j can start: %s', (choice, allowed) => {
  expect(can_start({ ...NOTHING_CHOSEN, ...choice }, info)).toBe(allowed);
  expect(can_start({ ...NOTHING_CHOSEN, ...choice }, { ...info, running: true })).toBe(false);
});

test('the rows entered by hand have to be chosen anew with their category', () => {
  const todos = { key: 'todos', name: '', manual: 'todosManual' } as const;
  const choice = { ...NOTHING_CHOSEN, todos: true, todosManual: true, cart: true };
  expect(clean_summary(choice)).toBe('待办事项（含手工录入）、购物车');
  expect(clean_summary(choose(choose(choice, todos, false), todos, true))).toBe(
    '待办事项（不含手工录入）、购物车',
  );
});

test('sizes', () => {
  const sizes = [0, 1, 1536, 2 ** 20, 2 ** 30];
  expect(sizes.map(size_text)).toEqual(['0 KB', '1 KB', '2 KB', '1.0 MB', '1.00 GB']);
});
