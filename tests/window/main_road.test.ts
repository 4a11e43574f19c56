import { existsSync } from 'node:fs';
import { join } from 'node:path';

import { expect } from 'vitest';

import type { CacheClientItem } from '../../web/src/api/collect';
import { test } from './support/fixtures';
import { walkMainRoad } from './support/road';
import { AGENT } from './support/standins';
import type { Ui } from './support/ui';
import { until } from './support/until';

test('from the login page to a workbook, by mouse', async ({ desktop, home, open }) => {
  const ui = await open();
  const workbook = join(home.path, 'customers.xlsx');
  await walkMainRoad(ui, workbook);

  const collected = (await ui.program.invoke('db_list_cache')) as CacheClientItem[];
  const chosen = collected.filter((item) => item.clientSex === '女' && item.isBuyHealth === 'Y');
  expect(chosen.length).toBeGreaterThan(10);
  await ui.see(`成功 ${chosen.length} 人，失败 0 人`);
  const sheets = JSON.parse(
    desktop.run('/usr/bin/python3', 'tests/support/read_workbook.py', workbook),
  ) as { name: string; rows: string[] }[];
  expect(sheets).toHaveLength(7);
  const summary = sheets.find(({ name }) => name === '导出汇总')?.rows ?? [];
  const exported = summary.flatMap((row) => /^\d+\|(.+)\|成功\|/.exec(row)?.[1] ?? []);
  expect(exported.sort()).toEqual(chosen.map(({ clientName }) => clientName).sort());

  // A customer who leaves the cart is on the list again, and the next sign-in finds both.
  await ui.click('完成', '移除', '关闭');
  await ui.see('筛选后 1 条');
  await ui.click('退出登录');
  await ui.scan();
  await ui.see(`欢迎，${AGENT.name}（工号：${AGENT.empNo}）`);
  await ui.see(`购物车(${chosen.length - 1})`);
});

test('a collection and an export are cancelled', async ({ home, open, standins }) => {
  const ui = await open();
  await standins.control('fault', { route: 'clientListFilter.dhtml', after: 1 });
  await ui.scan();
  await ui.click('开始采集');
  await ui.see('已采集 50 条，共 120 条');
  await ui.click('取消采集');
  await ui.find('取消采集'); // the request has been answered
  await standins.control('clear');
  await ui.see('用户取消');
  await ui.click('完成');
  await ui.see('暂无数据');

  await ui.click('重新采集', '完成', '全选本页', '购物车(0)');
  await ui.see('共 10 条');
  await standins.control('fault', { route: 'queryClientDetail.dhtml', after: 3 });
  const workbook = join(home.path, 'customers.xlsx');
  await ui.click('导出数据');
  await ui.chooseFile('请选择导出文件保存位置', workbook);
  await ui.see('正在处理第 4/10 条');
  await ui.click('取消导出', '确认取消');
  await ui.find('取消导出');
  await standins.control('clear');
  await ui.see('导出已中断，可稍后重新导出');
  await ui.click('完成');
  await ui.find('导出数据');
  expect(existsSync(workbook)).toBe(false);
});

test('the portal follows its placeholder, and what was dragged stays', async ({
  desktop,
  open,
}) => {
  const first = await open();
  await first.loginPage();
  const [x, y] = await first.pointOf(await first.find('拖动调整导航宽度'));
  await desktop.drag([x, y], [x + 300, y]);
  const [cartX, cartY] = await first.pointOf(await first.find('购物车'));
  await desktop.drag([cartX, cartY], [cartX - 100, cartY - 200]);
  // The file is written a moment after the drop; a close within that moment would lose it.
  await expect
    .poll(() =>
      Promise.all([
        first.program.invoke('ui_load_fab_cart_pos'),
        first.page.evaluate(() => localStorage.getItem('ostrel.fabCart.pos') ?? 'null'),
      ]),
    )
    .toSatisfy(([file, local]) => JSON.stringify(file) === local);
  desktop.xdotool('windowsize', first.program.windowId, 1300, 700);
  await expect
    .poll(async () => (await first.loginPage()).place)
    .toEqual({ x: 328, y: 107, width: 690, height: 550 });
  await first.program.close();

  const second = await open();
  expect((await second.loginPage()).place.x).toBe(328);
  expect(await second.pointOf(await second.find('购物车'))).toEqual([cartX - 100, cartY - 200]);
  await second.click('购物车', '去登录', '主页');
  await second.see('待办看板');
});

const LARGE = { width: 1360, height: 800 };
const SMALL = { width: 1100, height: 640 };

async function resize(ui: Ui, { width, height }: typeof LARGE) {
  ui.desktop.xdotool('windowsize', ui.program.windowId, width, height);
  await until(async () => {
    expect(await ui.page.evaluate(() => [innerWidth, innerHeight])).toEqual([width, height]);
  });
}

const CONTROLS =
  'a[href], button, input, select, textarea, label, summary, [contenteditable], [role=button], ' +
  '[role=checkbox], [role=link], [role=option], [role=separator], [role=slider], [role=tab], ' +
  '[tabindex]:not([tabindex="-1"])';

// The two functions below run in the page, so they use nothing from outside.

/** Scrolls everything that scrolls to its start, or to its end. Answers once it is drawn. */
async function scrollEverything(end: boolean) {
  for (const element of document.querySelectorAll<HTMLElement>('*')) {
    element.scrollTop = end ? element.scrollHeight : 0;
    element.scrollLeft = end ? element.scrollWidth : 0;
  }
  await new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)));
}

/** What lies under the cart button at any of its pixels; null while the button is not shown. */
function namesUnderCart(controls: string): string[] | null {
  const cart = document.querySelector<HTMLElement>('.fab-cart');
  if (!cart || cart.getClientRects().length === 0) return null;
  const { left, top, right, bottom } = cart.getBoundingClientRect();
  const names = new Set<string>();
  cart.style.pointerEvents = 'none';
  for (let y = Math.floor(top); y < bottom; y++) {
    for (let x = Math.floor(left); x < right; x++) {
      const hit = document.elementFromPoint(x + 0.5, y + 0.5);
      if (!(hit instanceof HTMLElement)) continue;
      const control = hit.closest<HTMLElement>(controls);
      if (control) names.add(control.getAttribute('aria-label') ?? control.innerText.trim());
      if (hit.closest('.home-classic__placeholder')) names.add('the portal view');
      // A point of an element beyond its client area and inside its borders is on a scroll bar.
      const box = hit.getBoundingClientRect();
      const { borderRightWidth, borderBottomWidth } = getComputedStyle(hit);
      const onBar =
        (x >= box.left + hit.clientLeft + hit.clientWidth &&
          x < box.right - parseFloat(borderRightWidth)) ||
        (y >= box.top + hit.clientTop + hit.clientHeight &&
          y < box.bottom - parseFloat(borderBottomWidth));
      if (onBar && hit.clientWidth > 0) names.add(`the scroll bar of .${hit.className}`);
    }
  }
  cart.style.pointerEvents = '';
  return [...names];
}

/**
 * What the agent could click, type in or scroll under the cart button, with every scroll of the page
 * at its start and then at its end; null while the button is not shown. The portal view lies over
 * its placeholder, so that counts as a control.
 */
async function underCart(ui: Ui): Promise<string[] | null> {
  const found = new Set<string>();
  for (const end of [false, true]) {
    await ui.page.evaluate(scrollEverything, end);
    const under = await ui.page.evaluate(namesUnderCart, CONTROLS);
    if (!under) return null;
    for (const name of under) found.add(name);
  }
  return [...found];
}

/** The controls of the page that, focused in turn and so scrolled into view, end under the cart. */
function focusedUnderCart(ui: Ui): Promise<string[]> {
  return ui.page.evaluate((controls) => {
    const cart = document.querySelector('.fab-cart')?.getBoundingClientRect();
    const under: string[] = [];
    for (const control of document.querySelectorAll<HTMLElement>(`main :is(${controls})`)) {
      control.focus();
      if (!cart || document.activeElement !== control) continue;
      const { left, top, right, bottom } = control.getBoundingClientRect();
      if (left < cart.right && cart.left < right && top < cart.bottom && cart.top < bottom) {
        under.push(control.getAttribute('aria-label') ?? control.innerText.trim());
      }
    }
    (document.activeElement as HTMLElement | null)?.blur();
    return under;
  }, CONTROLS);
}

test('the cart button at its default place covers no control of any page', async ({
  desktop,
  open,
  updates,
}) => {
  await updates.announce('optional');
  const ui = await open();
  // Signing in, with the update card, then collecting, one size after the other and back.
  for (const size of [LARGE, SMALL]) {
    await resize(ui, size);
    await ui.loginPage();
    await ui.see('版本说明');
    expect(await underCart(ui), `at ${size.width}`).toEqual([]);
  }
  await ui.collect();
  for (const size of [SMALL, LARGE]) {
    await resize(ui, size);
    await ui.see('筛选后');
    expect(await underCart(ui), `at ${size.width}`).toEqual([]);
    // Between its ends a scroll passes controls under the button; focus brings each clear of it.
    await ui.click('更多筛选');
    expect(await focusedUnderCart(ui), `at ${size.width}, every filter`).toEqual([]);
    await ui.click('收起筛选');
  }
  for (const [page, text] of [
    ['主页', '待办看板'],
    ['待办事项', '新增行'],
    ['客户资料', '导入'],
  ] as const) {
    await ui.click(page);
    await ui.see(text);
    expect((await underCart(ui)) ?? [], page).toEqual([]);
  }

  // A place that was put does not follow the corner.
  await ui.click('采集数据');
  const [x, y] = await ui.pointOf(await ui.find('购物车'));
  await desktop.drag([x, y], [x - 300, y - 200]);
  await resize(ui, SMALL);
  await resize(ui, LARGE);
  expect(await ui.pointOf(await ui.find('购物车'))).toEqual([x - 300, y - 200]);
});
