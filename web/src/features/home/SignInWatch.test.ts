import { render } from '@testing-library/react';
import { createElement } from 'react';
import { expect, onTestFinished, test, vi } from 'vitest';

import { AppStore } from '../../state/AppStore';
import { fake_core, pass } from '../../testing/fakeCore';
import { ModalDialog } from '../../widgets/ModalDialog';
import { SignInWatch } from './SignInWatch';

/** The home page at the start of a sign-in. `probes` holds the second at which each one began. */
function begin_sign_in() {
  vi.useFakeTimers({ now: 0 });
  const portal = {
    href: 'https://portal/login.html',
    hint: '',
    hintAt: 0,
    loggedIn: false,
    count: 0,
    cookie: '',
  };
  const probes: number[] = [];
  const core = fake_core({
    get_biz_embed_url: () => portal.href,
    poll_biz_page_signals: () => portal,
    get_biz_cookie: () => portal.cookie,
    db_cache_count: () => portal.count,
    probe_biz_login() {
      probes.push(Date.now() / 1000);
      return { loggedIn: portal.loggedIn, name: '苏晚晴', empNo: '9' };
    },
  });
  const app = new AppStore();
  app.startLogin('cache');
  const watch = new SignInWatch(app);
  const box = { left: 10.5, top: 20, width: 300.9, height: 200 };
  onTestFinished(watch.start({ getBoundingClientRect: () => box } as Element));
  return { portal, probes, core, app, watch };
}

test('probes often on the login page, soon after a move, and never in a burst', async () => {
  const { portal, probes, core, watch } = begin_sign_in();
  await pass(13_500);
  portal.href = 'https://portal/home';
  core.emit('biz-url-changed', portal.href);
  core.emit('biz-url-changed', 'about:blank');
  await pass(20_000);
  expect(probes).toEqual([3, 8, 13, 18, 33]);
  expect(watch.state.address).toBe(portal.href);
});

test('signals that follow each other lead to one probe, and an old one to none', async () => {
  const { portal, probes } = begin_sign_in();
  portal.href = 'https://portal/home';
  await pass(9000);
  Object.assign(portal, { hint: 'ajax', hintAt: 9000 });
  await pass(1000);
  portal.hintAt = 10_000; // polled at 10.8 s
  await pass(15_000);
  expect(probes).toEqual([2.7, 14.3]);
});

test('an agent with customers is greeted and led on; a lost session signs out', async () => {
  const { portal, core, app, watch } = begin_sign_in();
  Object.assign(portal, { loggedIn: true, count: 5 });
  await pass(3000);
  expect(watch.state.greeting).toBe('success');
  expect(core.calls.at(-1)?.[0]).toBe('hide_biz_embed');
  await pass(2000);
  expect(app.state).toMatchObject({ authName: '苏晚晴', loginReturn: null });

  portal.loggedIn = false;
  await pass(237_000);
  expect(app.state.authLoggedIn).toBe(true);
  await pass(1000);
  expect(app.state.authLoggedIn).toBe(false);
  expect(core.argsOf('shop_logout')).toHaveLength(1);
});

test('a lost connection signs nobody out, and a lost session leaves a dialog its edits', async () => {
  const { portal, app } = begin_sign_in();
  app.setModule('home');
  app.setAuthLoggedIn('苏晚晴', '9');
  portal.cookie = 'kept=1';
  await pass(3000);
  expect(app.state.authLoggedIn).toBe(true);

  render(createElement(ModalDialog, { title: '编辑', onClose: vi.fn(), children: null }));
  portal.cookie = '';
  await pass(240_000);
  expect(app.state).toMatchObject({ authLoggedIn: false, module: 'home' });
});

test('signing out on the board begins a sign-in that the next probe does not end', async () => {
  const { portal, app } = begin_sign_in();
  app.setModule('home');
  portal.loggedIn = true;
  await pass(3000);
  portal.loggedIn = false;
  app.clearAuth();
  app.startLogin('cache');
  await pass(10_000);
  expect(app.state.loginReturn).toBe('cache');
});

test('the view gives way to a dialog, and returns without loading again', async () => {
  const { core, app } = begin_sign_in();
  await pass();
  app.setOpen('csOpen', true);
  await pass();
  expect(core.calls.at(-1)?.[0]).toBe('hide_biz_embed');
  app.setOpen('csOpen', false);
  await pass();
  const place = { url: '', x: 10, y: 20, width: 300, height: 200, visible: true };
  expect(core.argsOf('set_biz_embed')).toEqual([
    { ...place, navigate: true },
    { ...place, navigate: false },
  ]);
});
