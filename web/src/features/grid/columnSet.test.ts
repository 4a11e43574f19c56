import { expect, test } from 'vitest';

import { default_column_set, move_column, parse_column_set } from './columnSet';

const KEYS = ['a', 'b', 'c'];

test.each([
  ['{"order":["b","x","b",1],"hidden":["c","c","x"]}', 'bac', 'c'],
  ['{"order":["c"],"hidden":["a","b","c"]}', 'abc', ''],
  ['{"order":"cb","hidden":{}}', 'abc', ''],
  ['null', 'abc', ''],
  ['{"order":', 'abc', ''],
  ['', 'abc', ''],
])('%j is the order %s, hiding %j', (text, order, hidden) => {
  const layout = parse_column_set(text, KEYS);
  expect([layout.order.join(''), layout.hidden.join('')]).toEqual([order, hidden]);
});

test('a dragged column takes the place of the one that it is dropped on', () => {
  expect(move_column(default_column_set(KEYS), 'a', 'c').order).toEqual(['b', 'c', 'a']);
  expect(move_column(default_column_set(KEYS), 'c', 'a').order).toEqual(['c', 'a', 'b']);
});
