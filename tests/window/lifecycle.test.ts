import { writeFileSync } from 'node:fs';

import { expect, onTestFinished } from 'vitest';

import { test } from './support/fixtures';
import { Home, Program, Run } from './support/program';

test('a second start brings the first window back and ends', async ({ desktop, home, program }) => {
  await program.invoke('window:minimize');
  await expect.poll(() => desktop.run('xprop', '-id', program.windowId)).toContain('Iconic');

  // Qt would fail on this argument if it were shown any.
  expect(await new Run(desktop, home, { args: ['-platform', 'none'] }).ended).toBe(0);
  expect(await desktop.activeWindow('Ostrel')).toBe(program.windowId);

  const otherHome = new Home();
  onTestFinished(() => otherHome.remove());
  expect(await (await Program.start(desktop, otherHome)).close()).toBe(0);
});

test('starts again after a kill, and keeps local storage over a close', async ({ start }) => {
  await (await start()).run.kill();

  const first = await start();
  await first.page.evaluate(() => localStorage.setItem('ost.test', '值'));
  expect(await first.close()).toBe(0);

  const second = await start();
  expect(await second.page.evaluate(() => localStorage.getItem('ost.test'))).toBe('值');
});

test('closes cleanly with calls unanswered', async ({ desktop, program }) => {
  await program.page.evaluate(() => {
    void window.ostrel.invoke('dialog:open', { options: { title: 'Open' } });
  });
  await desktop.activeWindow('Open — Ostrel');
  await program.page.evaluate(() => {
    setTimeout(() => {
      for (let call = 0; call < 500; call++) void window.ostrel.invoke('db_list_cart');
      void window.ostrel.invoke('window:close');
    });
  });
  expect(await program.run.ended).toBe(0);
});

test('a start that fails says why in its status and output', async ({ desktop, home }) => {
  const blind = new Run(desktop, home, { env: { DISPLAY: '' } });
  expect(await blind.ended).toBe(101);

  writeFileSync(home.env.XDG_DATA_HOME, 'a file in the way');
  const homeless = new Run(desktop, home);
  expect(await homeless.ended).toBe(1);
  expect(homeless.stderr).toContain('Failed to setup app: Not a directory');
});
