import { beforeEach, expect, onTestFinished, test, vi } from 'vitest';

import { dispatch_toast_clear } from '../api/toastClear';
import { fake_core, pass } from '../testing/fakeCore';
import { AppStore } from './AppStore';

let app: AppStore;
beforeEach(() => {
  vi.useFakeTimers();
  fake_core();
  app = new AppStore();
  onTestFinished(app.start());
});

test('a toast gives way to the next, fades after two seconds, and yields to a dialog', async () => {
  app.pushToast('一');
  await pass(1900);
  app.pushToast('二');
  await pass(1900);
  expect(app.state.toasts).toMatchObject([{ message: '二', leaving: false }]);
  await pass(100);
  expect(app.state.toasts).toMatchObject([{ leaving: true }]);

  app.pushToast('三');
  await pass(200);
  expect(app.state.toasts).toMatchObject([{ message: '三' }]);
  dispatch_toast_clear();
  expect(app.state.toasts).toEqual([]);
});

test('the log keeps its last 200 lines', () => {
  for (let line = 1; line <= 250; line++) app.appendLog(`第${line}行`);
  expect(app.state.logs).toHaveLength(200);
  expect(app.state.logs[0]).toMatch(/^\[\d\d:\d\d:\d\d] 第51行$/);
});

test('opening the cart adds the ticked rows once, and only for a signed-in agent', async () => {
  const core = fake_core({
    db_add_cache_ids_to_cart: () => ({ added: 1, updated: 1, total: 5 }),
    db_cart_count: () => 5,
  });
  app.setCacheSelectedIds(new Set(['7', 'cid:CM1']));
  await app.openCart();
  expect(app.state).toMatchObject({ loginGateOpen: true, cartOpen: false });

  app.setAuthLoggedIn('', '');
  await Promise.all([app.openCart(), app.openCart()]);
  expect(core.argsOf('db_add_cache_ids_to_cart')).toEqual([{ ids: ['7', 'CM1'] }]);
  expect(app.state).toMatchObject({
    authName: '已登录',
    cartCount: 5,
    cacheSelectedIds: new Set(),
    toasts: [{ message: '已加入购物车：新增1，更新1，当前共5条' }],
  });
});

test('a forced update ends the sign-in, hides the portal and allows no other', async () => {
  const core = fake_core({ check_for_update: () => ({ forceUpdate: true }) });
  app.startLogin('cache');
  await app.runUpdateCheck({ manual: false });
  app.startLogin('cache');
  expect(app.state).toMatchObject({ loginReturn: null, homeShown: false });
  expect(core.argsOf('hide_biz_embed')).toHaveLength(1);
});

test('an edit that cannot be written keeps the window open, but not for ever', async () => {
  const core = fake_core();
  app.beforeClose(() => Promise.resolve(false));
  await app.closeWindow();
  expect(core.argsOf('window:close')).toHaveLength(0);
  await app.closeWindow();
  expect(core.argsOf('window:close')).toHaveLength(1);
});
