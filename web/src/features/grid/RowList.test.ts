import { expect, test, vi } from 'vitest';

import { pass, refuse } from '../../testing/fakeCore';
import { RowList } from './RowList';

const row = (id: number) => ({ id, pinned: false, locked: false, name: '', phone: '' });
type Row = ReturnType<typeof row>;

/** A store that acts on a call at once, and answers 100 ms later. */
async function open_list() {
  vi.useFakeTimers();
  const store = { rows: [row(1), row(2)], saves: 0, full: false };
  const later = <T>(answer: T) => new Promise<T>((give) => setTimeout(give, 100, answer));
  const onSaveFailure = vi.fn();
  const remove = vi.fn<(ids: number[]) => Promise<unknown>>(() => Promise.resolve());
  const list = new RowList<Row>({
    list: () => later(store.rows),
    save(sent) {
      if (store.full) return later(null).then(() => refuse('磁盘已满'));
      store.saves++;
      store.rows = store.rows.map((old) => (old.id === sent.id ? sent : old));
      return later({ ...sent });
    },
    delete: remove,
    saveDelay: 450,
    onLoadFailure: vi.fn(),
    onSaveFailure,
  });
  void list.load();
  await pass(100);
  const type = (id: number, change: Partial<Row>) => list.edit(id, () => change);
  return { store, list, type, onSaveFailure, remove };
}

test('edits are gathered into one save for each row', async () => {
  const { store, type } = await open_list();
  type(1, { name: '李' });
  type(2, { name: '王' });
  await pass(400);
  type(1, { phone: '138' });
  await pass(450);
  expect(store).toMatchObject({ saves: 2, rows: [{ name: '李', phone: '138' }, { name: '王' }] });
});

test('neither the answer to a save nor a reload takes back what was typed meanwhile', async () => {
  const { store, list, type } = await open_list();
  type(1, { name: '李' });
  await pass(500);
  type(1, { name: '李四' });
  await pass(100);
  void list.load();
  await pass(150);
  expect(store.rows[0]?.name).toBe('李四');
  type(2, { name: '王' });
  await pass(1000);
  expect(store.rows).toMatchObject([{ name: '李四' }, { name: '王' }]);
  expect(list.state.rows).toEqual(store.rows);
});

test('a failed toggle alone is taken back, and a failed edit outlasts a reload to be tried again', async () => {
  const { store, list, type, onSaveFailure } = await open_list();
  store.full = true;
  void list.toggle(1, { pinned: true });
  expect(list.find(1)?.pinned).toBe(true);
  type(1, { name: '李' });
  await pass(1000);
  expect(list.find(1)).toMatchObject({ pinned: false, name: '李' });
  expect(onSaveFailure).toHaveBeenCalledTimes(2);

  void list.load();
  await pass(1000);
  store.full = false;
  void list.flush();
  expect(store.rows[0]).toMatchObject({ pinned: false, name: '李' });
});

test('a delete writes the edits of the rows that stay, and of those that go only if it fails', async () => {
  const { store, list, type, remove } = await open_list();
  type(1, { name: '李' });
  type(2, { name: '王' });
  remove.mockRejectedValueOnce('磁盘已满');
  const refused = expect(list.delete([2])).rejects.toBe('磁盘已满');
  await pass(100);
  await refused;
  expect(store).toMatchObject({ saves: 1, rows: [{ name: '李' }, { name: '' }] });
  await pass(450);
  expect(store).toMatchObject({ saves: 2, rows: [{ name: '李' }, { name: '王' }] });

  type(2, { name: '王五' });
  void list.delete([2]);
  await pass(1000);
  expect(store.saves).toBe(2);
  expect(list.state.rows.map(({ id }) => id)).toEqual([1]);
});
