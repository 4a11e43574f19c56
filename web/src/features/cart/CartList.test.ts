import { expect, onTestFinished, test, vi } from 'vitest';

import { AppStore } from '../../state/AppStore';
import { cached } from '../../testing/customers';
import { fake_core, pass } from '../../testing/fakeCore';
import { as_cart_item } from '../customers/customer';
import { CartList } from './CartList';

/** A cart of 1000, each page of which is read after 10 ms. */
function open_cart() {
  vi.useFakeTimers();
  const ids = Array.from({ length: 1000 }, (_, at) => `C${at}`);
  const core = fake_core({
    db_cart_count: () => ids.length,
    db_remove_from_cart: ({ clientMainId }: { clientMainId: string }) =>
      ids.splice(ids.indexOf(clientMainId), 1),
    async db_list_cart_page({ offset, limit }: { offset: number; limit: number }) {
      await new Promise((read) => setTimeout(read, 10));
      const page = ids.slice(offset, offset + limit);
      const items = page.map((clientMainId) => as_cart_item(cached({ clientMainId })));
      return { items, total: ids.length };
    },
  });
  const list = new CartList(new AppStore());
  const close = list.start();
  onTestFinished(close);
  const shown = () => list.state.customers.map(({ clientMainId }) => clientMainId);
  return { ids, list, close, shown, requests: () => core.argsOf('db_list_cart_page') };
}

test('a small first page, then large ones, until the dialog closes', async () => {
  const { close, requests } = open_cart();
  await pass(25);
  close();
  await pass(100);
  expect(requests()).toEqual([
    { offset: 0, limit: 80 },
    { offset: 80, limit: 400 },
    { offset: 480, limit: 400 },
  ]);
});

test('nobody is skipped or doubled when the cart changes while it loads', async () => {
  const { ids, list, shown } = open_cart();
  await pass(15);
  await list.remove('C3');
  await pass(20);
  expect(shown()).toEqual(ids.slice(0, 479));

  ids.unshift('added');
  await pass(100);
  expect(shown()).toEqual(ids);
});
