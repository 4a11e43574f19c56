import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { delimiter, join } from 'node:path';

import { expect } from 'vitest';

import { shellTest as test } from './support/fixtures';
import { AGENT } from './support/standins';

test('a location reaches the file manager as one argument', async ({ desktop, home, start }) => {
  const opener = join(home.path, 'xdg-open');
  writeFileSync(opener, `#!/bin/sh\nprintf '[%s]' "$@" >"$0.log"`, { mode: 0o755 });
  desktop.env.PATH = [home.path, desktop.env.PATH].join(delimiter);
  home.env.XDG_DATA_HOME = join(home.path, `数据 "$(exit)"; x`);

  await (await start()).invoke('data_manage_open', { key: 'db' });
  await expect
    .poll(() => existsSync(`${opener}.log`) && readFileSync(`${opener}.log`, 'utf8'))
    .toBe(`[${home.env.XDG_DATA_HOME}/com.ostrel.desktop/ostrel]`);
});

test('customer service has one window, no bridge, and signs out when closed', async ({
  desktop,
  online: program,
}) => {
  await program.invoke('shop_login', { ...AGENT, externalUid: AGENT.empNo });
  await program.invoke('open_customer_service');
  const id = await desktop.activeWindow('联系客服 — Ostrel');
  const page = await program.portalPage('customer_service');
  await page.waitForSelector('h2');
  expect(await page.evaluate(() => ['ostrel', 'qt'].filter((name) => name in window))).toEqual([]);

  desktop.xdotool('windowminimize', '--sync', id);
  await program.invoke('open_customer_service');
  expect(await desktop.activeWindow('联系客服 — Ostrel')).toBe(id);
  expect(await program.invoke('shop_ensure_session')).toMatchObject({ valid: true });

  desktop.xdotool('key', 'alt+F4');
  await expect.poll(() => program.failure('shop_ensure_session')).toBe('请先登录');
  expect(await program.close()).toBe(0);
});

test('a launched installer ends the program, whatever is open', async ({ updates, start }) => {
  await updates.announce('optional');
  const program = await start();
  const events = await program.record('update-download-progress');
  const { downloadUrl } = (await program.invoke('check_for_update')) as { downloadUrl: string };
  await program.invoke('start_update_download', { url: downloadUrl, fileName: '' });
  await expect
    .poll(async () => (await events()).at(-1)?.[1])
    .toMatchObject({ localPath: updates.installer });

  await program.invoke('open_customer_service');
  await program.portalPage('customer_service');
  await program.invoke('launch_update_installer', { localPath: null });
  expect(await program.run.ended).toBe(0);
  await expect.poll(() => updates.installerRan()).toBe(true);
});
