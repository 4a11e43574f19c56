import { expect, test } from 'vitest';

import { cached } from '../../testing/customers';
import { customer_from_cache } from '../customers/customer';
import { cart_ids } from './CartBar';
import { sort_customers, type SortKey, toggle_sort_key } from './sorting';

test('a customer number that the core would misread is sent as the row id', () => {
  const customers = ['CM1', '0042', ' CM2', ''].map((clientMainId, at) =>
    customer_from_cache(cached({ id: at + 1, clientMainId })),
  );
  expect(cart_ids(customers)).toEqual(['CM1', '2', '3']);
});

test('the first sort key stays first when it turns, and equal rows keep their order', () => {
  const customers = ['10', '01', '1 ', '11', '10'].map(([isBuyLife, isBuyHealth], at) =>
    customer_from_cache(cached({ id: at + 1, isBuyLife, isBuyHealth })),
  );
  let keys: SortKey[] = [];
  const click = (field: SortKey['field'], dir: SortKey['dir']) => {
    keys = toggle_sort_key(keys, { field, dir });
    return sort_customers(customers, keys)
      .map(({ key }) => key)
      .join('');
  };
  expect(click('life', 'asc')).toBe('21345');
  expect(click('health', 'asc')).toBe('23154');
  expect(click('life', 'desc')).toBe('31542');
  expect(click('life', 'desc')).toBe('31524');
});
