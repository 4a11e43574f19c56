import { once } from 'node:events';
import { existsSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';

import { expect, onTestFinished } from 'vitest';

import { test } from './support/fixtures';
import { freePort } from './support/program';
import { Ui } from './support/ui';

async function framedHeading(ui: Ui) {
  await ui.page.waitForSelector('.frame-area__cover', { hidden: true });
  return (await (await ui.page.$('iframe'))?.contentFrame())?.$eval('h2', (h2) => h2.textContent);
}

test('the chosen data is cleaned, and the page behind shows it', async ({ open }) => {
  const ui = await open();
  await ui.collect();
  await ui.program.invoke('db_upsert_todo', { item: { subItem: '留下' } });
  await ui.click('全选本页', '加入购物车', '菜单', '数据管理');
  await ui.click('清空待办事项1 条', '清空采集数据121 条', '清空购物车10 条', '确认清除');
  await ui.see('将清理：待办事项（不含手工录入）、采集数据、购物车。');
  await ui.click('确认清除');
  await ui.see('清理完成，共清理 131 条数据');
  await ui.click('完成');
  await ui.find('清空采集数据0 条');
  await ui.click('关闭', '购物车(0)');
  await ui.see('暂无数据');
  expect(await ui.program.invoke('db_list_todos')).toHaveLength(1);
});

test('a forced update blocks all but its two dialogs, and ends in the installer', async ({
  open,
  updates,
}) => {
  await updates.announce('forced');
  const ui = await open();
  await ui.click('版本说明');
  expect(await framedHeading(ui)).toBe('V9.0.0');
  await ui.click('关闭');
  expect(await ui.program.failure('get_biz_embed_url')).toBe('内嵌业务页尚未创建');
  for (let press = 0; press < 4; press++) await ui.page.keyboard.press('Tab');
  expect(await ui.text(':focus')).toMatch(/^(立即更新|版本说明)$/);

  await ui.click('立即更新', '开始安装');
  expect(await ui.program.run.ended).toBe(0);
  await expect.poll(() => updates.installerRan()).toBe(true);
});

test("an installer that is not the maker's never runs", async ({ open, updates }) => {
  await updates.announce('tampered');
  const ui = await open();
  await ui.loginPage();
  await ui.click('立即更新');
  await ui.see('安装包校验失败');
  await ui.click('关闭');
  expect(existsSync(updates.installer)).toBe(false);

  await updates.announce('optional');
  await ui.click('立即更新');
  await ui.see('安装包已就绪');
  writeFileSync(updates.installer, '\n', { flag: 'a' });
  await ui.click('开始安装');
  await ui.see('启动安装程序失败: 安装包校验失败');
  expect(updates.installerRan()).toBe(false);
});

test('customer service tells when it cannot be had, and tries again', async ({
  desktop,
  home,
  start,
}) => {
  const port = await freePort();
  home.install(`[Shop]\nCustomerServiceUrl=http://127.0.0.1:${port}/?from=test`);
  const ui = new Ui(desktop, await start());
  await ui.click('菜单', '联系客服');
  await ui.see('客服页面加载失败，请检查网络后重试');

  const server = createServer((request, response) => {
    response.setHeader('Content-Type', 'text/html').end(`<h2>${request.url ?? ''}</h2>`);
  }).listen(port, '127.0.0.1');
  onTestFinished(() => server.close().closeAllConnections());
  await once(server, 'listening');
  await ui.click('重新加载');
  expect(await framedHeading(ui)).toMatch(/^\/\?from=test&t=\d+$/);
});
