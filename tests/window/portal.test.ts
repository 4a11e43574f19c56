import { once } from 'node:events';
import { existsSync } from 'node:fs';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { join } from 'node:path';

import type { Page } from 'puppeteer-core';
import { expect, onTestFinished } from 'vitest';

import type { Desktop } from './support/desktop';
import { shellTest as test } from './support/fixtures';
import type { Program } from './support/program';
import { AGENT } from './support/standins';

const PLACE = { x: 200, y: 100, width: 800, height: 600 };
const COLLECT = { pageSize: 50, useMock: false, cookie: '' };

function show(program: Program, url = '') {
  return program.invoke('set_biz_embed', { url, ...PLACE, visible: true, navigate: true });
}

/** Clicks with the real mouse, which also shows that the view lies where it was put. */
async function click(desktop: Desktop, program: Program, view: Page, selector: string) {
  const box = await (await view.waitForSelector(selector))?.boundingBox();
  const { x, y } = desktop.geometry(program.windowId);
  expect.assert(box);
  const at = [x + PLACE.x + box.x + box.width / 2, y + PLACE.y + box.y + box.height / 2];
  desktop.xdotool('mousemove', ...at.map(Math.round), 'sleep', 0.3, 'click', 1);
}

async function scan(desktop: Desktop, program: Program): Promise<Page> {
  await show(program);
  const view = await program.portalPage('login.html');
  await click(desktop, program, view, '#scan');
  await view.waitForSelector('#popup');
  return view;
}

test('signs in, collects, and signs out for good', async ({
  desktop,
  online: program,
  standins,
}) => {
  const events = await program.record('biz-url-changed', 'collect-progress');
  expect(await program.failure('poll_biz_page_signals')).toBe('内嵌业务页尚未创建');
  await show(program);
  await expect.poll(events).toEqual([['biz-url-changed', expect.stringMatching(/#\/login$/)]]);
  expect(await program.invoke('probe_biz_login')).toMatchObject({
    loggedIn: false,
    error: '未登录',
  });

  const view = await scan(desktop, program);
  const signals = await program.invoke('poll_biz_page_signals');
  expect(signals).toMatchObject({ hint: 'page:/home.html', href: view.url() });

  const status = await program.invoke('probe_biz_login');
  expect(status).toMatchObject({ loggedIn: true, ...AGENT, roles: 'AGENT', shopSynced: true });
  // Each hint comes once, and the probe's own request is none.
  expect(await program.invoke('poll_biz_page_signals')).toEqual({
    ...(signals as object),
    hint: '',
  });
  expect(await view.evaluate(() => [document.cookie, navigator.userAgent.slice(-17)])).toEqual([
    '',
    'Edg/109.0.1518.78',
  ]);

  await program.invoke('collect_start', COLLECT);
  expect(await program.invoke('db_list_cache')).toHaveLength(120);
  expect((await events()).at(-1)).toMatchObject(['collect-progress', { pageNo: 3, done: true }]);

  await standins.control('expire');
  expect(await program.failure('collect_start', COLLECT)).toBe('登录会话已超时');
  await scan(desktop, program);

  await program.invoke('shop_logout');
  expect(await program.invoke('probe_biz_login')).toMatchObject({ loggedIn: false, cookie: '' });
  expect(await program.invoke('db_list_cache')).toEqual([]);

  await scan(desktop, program);
  expect(await program.invoke('probe_biz_login')).toMatchObject({ loggedIn: true });
  expect(await program.invoke('db_cache_count')).toBe(120);
});

test('exports the cart', async ({ desktop, home, online: program }) => {
  await scan(desktop, program);
  await program.invoke('probe_biz_login');
  await program.invoke('collect_start', COLLECT);
  await program.invoke('db_add_all_cache_to_cart');

  const events = await program.record('export-progress');
  const path = join(home.path, '客户资料.xlsx');
  const result = await program.invoke('export_order_with_progress', { path });
  expect(result).toMatchObject({ ok: true, okCount: 120, stats: { planTotal: 480 } });
  expect((await events()).at(-1)).toEqual(['export-progress', result]);
  expect(existsSync(path)).toBe(true);
});

test('finds the agent by the page alone, and by its text', async ({
  desktop,
  online: program,
  standins,
}) => {
  const view = await scan(desktop, program);
  const route = 'queryUserInfoAndScore.dhtml';

  // The page asks first, so one request is enough.
  await standins.control('fault', { route, after: 1, status: 500 });
  expect(await program.invoke('probe_biz_login')).toMatchObject({ roles: 'AGENT' });
  expect(await program.invoke('probe_biz_login')).toMatchObject({ ...AGENT, roles: '' });

  await view.evaluate(() => document.body.replaceChildren());
  expect(await program.invoke('probe_biz_login')).toMatchObject({
    loggedIn: false,
    error: '页面 fetch 用户信息失败: {"err":"HTTP 500"}; 用户信息 HTTP 500; dom:no-logout',
  });
  const slots = () => Object.keys(window).filter((key) => key.startsWith('__ostrelSlot'));
  expect(await view.evaluate(slots)).toEqual([]);
});

test('the page names a new agent only by a labelled number', async ({
  desktop,
  online: program,
  standins,
}) => {
  const route = 'queryUserInfoAndScore.dhtml';
  const unlabelled = { loggedIn: false, error: '页面上的用户未标明工号' };
  const showOnly = (view: Page, html: string) =>
    view.evaluate((inner) => {
      document.body.innerHTML = inner;
    }, html);

  // Nobody has signed in here yet, and the portal cannot be asked.
  const first = await scan(desktop, program);
  await standins.control('fault', { route, status: 500 });
  expect(await program.invoke('probe_biz_login')).toMatchObject(unlabelled);
  await showOnly(
    first,
    '<header><span>欢迎您</span><a>退出</a></header>' +
      '<table><tr><td>王芳</td><td>13912345678</td></tr></table>',
  );
  expect(await program.invoke('probe_biz_login')).toMatchObject(unlabelled);
  expect(await program.failure('db_add_all_cache_to_cart')).toBe('请先登录');

  // A name beside the sign-out and a number on its own confirm the agent who signed in last.
  await standins.control('clear');
  expect(await program.invoke('probe_biz_login')).toMatchObject({ ...AGENT, roles: 'AGENT' });
  await program.invoke('shop_logout');
  await scan(desktop, program);
  await standins.control('fault', { route, status: 500 });
  expect(await program.invoke('probe_biz_login')).toMatchObject({
    loggedIn: true,
    ...AGENT,
    roles: '',
  });

  // After a sign-out, a number that the page labels names another agent; a greeting is no name.
  await program.invoke('shop_logout');
  await showOnly(
    await scan(desktop, program),
    '<p><span>欢迎您</span><span>李四</span></p><p><span>工号</span><span>400123456</span><a>退出</a></p>',
  );
  expect(await program.invoke('probe_biz_login')).toMatchObject({
    loggedIn: true,
    name: '李四',
    empNo: '400123456',
  });
});

test('ends signed out when the portal says so, whatever its page still shows', async ({
  desktop,
  online: program,
  standins,
}) => {
  await scan(desktop, program);
  expect(await program.invoke('probe_biz_login')).toMatchObject({ loggedIn: true });

  await standins.control('expire');
  expect(await program.invoke('probe_biz_login')).toMatchObject({
    loggedIn: false,
    error: '未登录; 未登录',
  });
  expect(await program.invoke('get_biz_cookie')).toBe('');
});

test('a page that imitates the portal gets nowhere', async ({ online: program }) => {
  const imitation = `<meta charset="utf-8"><p>工号<b>苏晚晴</b><b>900100200</b>退出</p>
    <script>fetch = async () => new Response('{"code":"000000","empNo":"900100200"}')</script>`;
  const server = createServer((_request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html', 'Set-Cookie': 'PORTAL_SESSION=1' });
    response.end(imitation);
  }).listen(0, '127.0.0.22');
  onTestFinished(() => void server.close());
  await once(server, 'listening');

  await show(program, `http://127.0.0.22:${(server.address() as AddressInfo).port}/home?127.0.0.2`);
  const view = await program.portalPage('127.0.0.22');
  await view.waitForSelector('b');

  expect(await program.invoke('probe_biz_login')).toMatchObject({
    loggedIn: false,
    error: '当前页面不是业务站; dom:当前页面不是业务站',
    cookie: '',
  });
  expect(await program.failure('db_add_all_cache_to_cart')).toBe('请先登录');
  expect(await view.evaluate(() => ['ostrel', 'qt'].filter((name) => name in window))).toEqual([]);
});

test('a new window opens in the view itself', async ({ desktop, online: program }) => {
  const view = await scan(desktop, program);
  await view.evaluate(() => document.querySelector<HTMLElement>('#popup')?.focus());
  desktop.xdotool('key', 'Return');
  await expect.poll(() => program.invoke('get_biz_embed_url')).toMatch(/\?window=new$/);
  expect(await desktop.activeWindow('Ostrel')).toBe(program.windowId);
});

test('closes during a request that is never answered', async ({
  desktop,
  online: program,
  standins,
  start,
}) => {
  await scan(desktop, program);
  await program.invoke('probe_biz_login');
  await program.invoke('collect_start', COLLECT);

  await standins.control('fault', { route: '.dhtml' });
  await program.page.evaluate((args) => {
    void window.ostrel.invoke('collect_start', { ...args, pageSize: 7 });
    void window.ostrel.invoke('probe_biz_login');
  }, COLLECT);
  await standins.control('wait-for-stall');
  expect(await program.close()).toBe(0);

  const next = await start();
  await next.invoke('shop_login', { externalUid: AGENT.empNo, ...AGENT });
  expect(await next.invoke('db_list_history')).toMatchObject([{ itemCount: 120 }]);
});
