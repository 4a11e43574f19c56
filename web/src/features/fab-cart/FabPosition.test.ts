import { expect, test, vi } from 'vitest';

import { fake_core, pass } from '../../testing/fakeCore';
import { FabPosition } from './FabPosition';

const resize = (innerWidth: number, innerHeight: number) =>
  Object.assign(window, { innerWidth, innerHeight });

test.each([
  ['nothing', null, null, { x: 926, y: 736 }, false],
  ['the file', { x: 50, y: 9000 }, '{"x":1,"y":1}', { x: 50, y: 736 }, false],
  ['local storage', { x: 50, y: 3 }, '{"x":200,"y":300}', { x: 200, y: 300 }, true],
  ['damage', null, '{"x":"', { x: 926, y: 736 }, false],
])('starts from %s', async (_, inFile, inStorage, position, written) => {
  resize(1000, 800);
  const core = fake_core({ ui_load_fab_cart_pos: () => inFile });
  if (inStorage) localStorage.setItem('ostrel.fabCart.pos', inStorage);
  const fab = new FabPosition(() => false);
  await fab.restore();
  expect(fab.state).toEqual(position);
  expect(core.argsOf('ui_save_fab_cart_pos')).toEqual(written ? [position] : []);
});

test('a smaller window moves it for a while, the home page for good', async () => {
  vi.useFakeTimers();
  resize(1000, 800);
  const core = fake_core();
  let home = false;
  const fab = new FabPosition(() => home);
  const after = (width: number, height: number) => {
    resize(width, height);
    fab.followWindow();
    return fab.state;
  };
  fab.commit();
  fab.moveTo({ x: 100, y: 700 });
  fab.commit();
  await pass(120);
  expect([after(1000, 600).y, after(100, 100).y, after(1000, 800).y]).toEqual([536, 536, 700]);

  home = true;
  fab.followModule();
  expect(core.argsOf('ui_save_fab_cart_pos')).toEqual([
    { x: 100, y: 700 },
    { x: 732, y: 700 },
  ]);
});

test('keeps to the corner of any window until it is put somewhere', async () => {
  vi.useFakeTimers();
  resize(1360, 800);
  const core = fake_core();
  let home = false;
  const fab = new FabPosition(() => home);
  await fab.restore();
  const after = (width: number, height: number) => {
    resize(width, height);
    fab.followWindow();
    return fab.state;
  };
  expect([after(1100, 640), after(1920, 1050)]).toEqual([
    { x: 1026, y: 576 },
    { x: 1846, y: 986 },
  ]);
  home = true;
  fab.followModule();
  expect(fab.state).toEqual({ x: 1846, y: 986 });
  expect(core.argsOf('ui_save_fab_cart_pos')).toEqual([]);

  fab.moveTo({ x: 1700, y: 500 });
  fab.commit();
  await pass(120);
  expect([after(1360, 800), after(1920, 1050)]).toEqual([
    { x: 1296, y: 500 },
    { x: 1700, y: 500 },
  ]);
  expect(core.argsOf('ui_save_fab_cart_pos')).toEqual([{ x: 1700, y: 500 }]);
});
