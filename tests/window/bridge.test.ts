import { once } from 'node:events';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { join } from 'node:path';

import { expect, onTestFinished } from 'vitest';

import { test } from './support/fixtures';

/** A foreign site; gives its origin. */
async function serve(html: string): Promise<string> {
  const server = createServer((_, response) => {
    response.setHeader('Content-Type', 'text/html').end(html);
  }).listen(0, '127.0.0.2');
  onTestFinished(() => server.close().closeAllConnections());
  await once(server, 'listening');
  return `http://127.0.0.2:${(server.address() as AddressInfo).port}`;
}

test('a command answers the page, and a refusal arrives as its text', async ({ program }) => {
  await program.page.waitForSelector('::-p-text(Ostrel - V1.2.2)');
  expect(await program.invoke('ping')).toBe('pong');
  expect(await program.invoke('ui_save_fab_cart_pos', { x: 12.5, y: 40 })).toBeNull();
  expect(await program.invoke('ui_load_fab_cart_pos')).toEqual({ x: 13, y: 40 });

  expect(await program.failure('PING')).toBe('Command PING not found');
  expect(await program.failure('ui_save_fab_cart_pos', { x: '一', y: 1 })).toBe(
    'invalid args `x` for command `ui_save_fab_cart_pos`: invalid type: string "一", expected f64',
  );
  expect(
    await program.page.evaluate(() =>
      window.ostrel.invoke('ui_save_fab_cart_pos', new Uint8Array(1)).catch(String),
    ),
  ).toContain('the IPC call used a bytes payload');
});

test('only the permitted operations run', async ({ program, home }) => {
  expect(await program.invoke('app:identifier')).toBe('com.ostrel.desktop');
  const path = join(home.path, '笔记.txt');
  await program.invoke('fs:write_text_file', { path, data: '你好' });
  expect(await program.invoke('fs:read_text_file', { path })).toBe('你好');

  expect(await program.failure('fs:read_text_file', { path: '/etc/passwd' })).toMatch(/^forbidden/);
  expect(await program.failure('window:set_title')).toBe('window:set_title is not allowed');
  expect(await program.failure('tray:new')).toBe('tray:new is not supported');
});

test('an event reaches its listeners until they unsubscribe', async ({ program }) => {
  const heard = await program.page.evaluate(async () => {
    const { ostrel } = window;
    const log: unknown[] = [];
    const stop = await ostrel.listen('进度', (payload) => log.push(['first', payload]));
    await ostrel.listen('进度', (payload) => log.push(['second', payload]));
    await ostrel.invoke('event:emit', { event: '进度', payload: { done: 1 } });
    stop();
    await ostrel.invoke('event:emit', { event: 'other', payload: 2 });
    await ostrel.invoke('event:emit_to', { target: 'biz', event: '进度', payload: 3 });
    await ostrel.invoke('event:emit_to', { target: 'main', event: '进度', payload: null });
    log.push(await ostrel.listen('no blanks', console.log).catch(() => 'refused'));
    return log;
  });
  expect(heard).toEqual([
    ['first', { done: 1 }],
    ['second', { done: 1 }],
    ['second', null],
    'refused',
  ]);
});

test('the policy blocks an inline script and keeps the inline style', async ({ program }) => {
  const outcome = await program.page.evaluate(async () => {
    const violation = new Promise((resolve) => {
      addEventListener('securitypolicyviolation', (event) => resolve(event.violatedDirective));
    });
    const script = document.createElement('script');
    script.textContent = 'document.title = "ran"';
    document.head.append(script);
    return [await violation, document.title, getComputedStyle(document.body).backgroundColor];
  });
  expect(outcome).toEqual(['script-src-elem', 'Ostrel', 'rgb(37, 99, 235)']);
});

test('a framed page reaches nothing, not even by framing ours', async ({ program }) => {
  const origin = await serve(`<iframe src="ostrel://app/index.html"></iframe><script>
    const reach = (get) => { try { return get() ? 'reached' : 'absent'; } catch { return 'denied'; } };
    setTimeout(() => parent.postMessage({
      bridge: reach(() => window.ostrel),
      channel: reach(() => window.qt),
      parent: reach(() => parent.ostrel),
      blankInnerFrame: reach(() => frames[0].location.href === 'about:blank'),
    }, '*'), 500);
  </script>`);
  const report = await program.page.evaluate((src) => {
    document.body.append(Object.assign(document.createElement('iframe'), { src }));
    return new Promise((resolve) => addEventListener('message', (event) => resolve(event.data)));
  }, origin);
  // The inner frame is still the blank one that its parent made: our page never loaded in it.
  expect(report).toEqual({
    bridge: 'absent',
    channel: 'absent',
    parent: 'denied',
    blankInnerFrame: 'reached',
  });
});

test('the main view stays on its own origin', async ({ program }) => {
  const { page } = program;
  const body = await page.evaluateHandle(() => document.body);
  for (const address of [await serve('foreign'), 'ostrel://other/', 'file:///etc/passwd']) {
    await page.evaluate((href) => {
      location.href = href;
      return new Promise((resolve) => setTimeout(resolve, 300));
    }, address);
    expect(await body.evaluate((same) => same.isConnected), address).toBe(true);
  }

  await page.evaluate(() => (location.href = 'about:blank'));
  await expect.poll(() => body.evaluate(() => 'there').catch(() => 'gone')).toBe('gone');
  await expect.poll(() => program.invoke('ping')).toBe('pong');
});
