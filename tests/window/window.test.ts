import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { expect } from 'vitest';

import { SCREEN } from './support/desktop';
import { shellTest, test } from './support/fixtures';

const OPENING = { x: 280, y: 140, width: 1360, height: 800 };

test('opens centred and frameless, and moves and resizes by mouse', async ({
  desktop,
  program,
}) => {
  const geometry = () => desktop.geometry(program.windowId);
  expect(geometry()).toEqual(OPENING);
  const properties = desktop.run('xprop', '-notype', '-id', program.windowId);
  expect(properties).toContain('_NET_FRAME_EXTENTS = 0, 0, 0, 0');
  expect(properties).toMatch(/^_NET_WM_ICON = .+/m);

  const resizes = await program.record('window:resized');
  await desktop.drag([1638, 938], [1000, 500]);
  await expect.poll(geometry).toEqual({ ...OPENING, width: 1100, height: 640 });
  await expect.poll(resizes).toContainEqual(['window:resized', { width: 1100, height: 640 }]);

  await desktop.drag([800, 160], [1100, 160]);
  await expect.poll(() => geometry().x).toBeGreaterThan(OPENING.x + 100);

  // The window manager kept the end of each drag to itself; the next click must still arrive.
  const { x, y, width } = geometry();
  desktop.xdotool('mousemove', x + width - 24, y + 24, 'click', 1);
  expect(await program.run.ended).toBe(0);
});

test('the title bar maximises, restores and minimises', async ({ desktop, program }) => {
  const geometry = () => desktop.geometry(program.windowId);
  desktop.xdotool('mousemove', 800, 160, 'click', '--repeat', 2, '--delay', 60, 1);
  await expect.poll(geometry).toEqual({ x: 0, y: 0, ...SCREEN });

  await program.page.locator('[aria-label=还原]').click();
  await expect.poll(geometry).toEqual(OPENING);
  await program.page.waitForSelector('[aria-label=最大化]');

  await program.page.locator('[aria-label=最小化]').click();
  await expect.poll(() => desktop.run('xprop', '-id', program.windowId)).toContain('Iconic');
});

shellTest(
  'Ctrl with the wheel or plus reaches the page but zooms nothing',
  async ({ desktop, program }) => {
    const turns = await program.page.evaluateHandle(() => {
      const seen: boolean[] = [];
      addEventListener('wheel', (event) => seen.push(event.ctrlKey));
      return seen;
    });
    desktop.xdotool('mousemove', 900, 600, 'sleep', 0.3, 'keydown', 'ctrl', 'click', 4);
    desktop.xdotool('key', 'plus', 'keyup', 'ctrl', 'sleep', 0.5);
    await expect.poll(() => turns.jsonValue()).toContain(true);
    expect(await program.page.evaluate(() => innerWidth)).toBe(OPENING.width);
  },
);

test('native dialogs answer with a path, or with null', async ({ desktop, home, program }) => {
  const answer = async (name: string, options: object, ...keys: string[][]) => {
    const reply = program.invoke(name, { options: { title: '请选择', ...options } });
    await desktop.activeWindow('请选择 — Ostrel');
    for (const key of keys) desktop.xdotool(...key);
    const result = await reply;
    await desktop.activeWindow('Ostrel');
    return result;
  };
  const filters = [{ name: 'Excel 工作簿', extensions: ['xlsx', 'xls'] }];
  const enter = ['key', 'Return'];

  const offered = join(home.path, '客户.xlsx');
  expect(await answer('dialog:save', { filters, defaultPath: '客户.xlsx' }, enter)).toBe(offered);
  const typed = join(home.path, 'list.xlsx');
  expect(await answer('dialog:save', { filters }, ['type', 'list'], enter)).toBe(typed);
  writeFileSync(typed, '');
  expect(await answer('dialog:open', { filters }, ['type', 'list.xlsx'], enter)).toBe(typed);
  expect(await answer('dialog:open', { filters }, ['key', 'Escape'])).toBeNull();
  expect(await answer('dialog:message', { message: '完成' }, enter)).toBeNull();
});

shellTest('a dragged file reports its path and position', async ({ desktop, home, program }) => {
  const file = join(home.path, '客户 资料.xlsx');
  desktop.spawn('build/release/tests/drag_source', file);
  await desktop.activeWindow('Drag source');
  const drags = await program.record(
    ...['enter', 'over', 'leave', 'drop'].map((step) => `window:drag-${step}`),
  );

  await desktop.drag([30, 30], [500, 400], [100, 400], [680, 440]);
  await expect
    .poll(drags)
    .toContainEqual(['window:drag-drop', { paths: [file], position: { x: 400, y: 300 } }]);
  const steps = (await drags()).map(([event]) => event.replace('window:drag-', ''));
  expect(steps.join(' ')).toMatch(/^enter (over )+leave enter (over )+drop$/);
});
