// Pictures of every page, popover and dialog at two window sizes, for an eye to check the layout.
import assert from 'node:assert';
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';

import { Desktop } from './support/desktop';
import { Home, Program } from './support/program';
import { Standins } from './support/standins';
import { Ui } from './support/ui';
import { until } from './support/until';
import { Updates } from './support/updates';

const FOLDER = 'build/tour';
const SIZES = [
  { width: 1360, height: 800 },
  { width: 1100, height: 640 },
];
const DAY = 86_400_000;

type Size = (typeof SIZES)[number];

rmSync(FOLDER, { recursive: true, force: true });
mkdirSync(FOLDER, { recursive: true });
const [desktop, standins] = [await Desktop.start(), await Standins.start(120)];
try {
  for (const size of SIZES) {
    const taken = await tour(size, 'tampered', walkEverything, 0);
    await tour(size, 'forced', walkForcedUpdate, taken);
  }
} finally {
  standins.stop();
  desktop.stop();
}

/** One run of the program in a home of its own, in a window of this size. Gives the pictures' count. */
async function tour(
  size: Size,
  update: 'tampered' | 'forced',
  walk: typeof walkEverything,
  count: number,
): Promise<number> {
  const home = new Home();
  const updates = await Updates.start(home, standins);
  let program: Program | undefined;
  try {
    await updates.announce(update);
    program = await Program.start(desktop, home);
    const ui = new Ui(desktop, program);
    desktop.xdotool('windowsize', program.windowId, size.width, size.height);
    await until(async () => {
      const inner = await ui.page.evaluate(() => [innerWidth, innerHeight]);
      assert.deepEqual(inner, [size.width, size.height]);
    });
    const prefix = `${size.width}x${size.height}`;
    const shoot = (name: string) => {
      const picture = join(FOLDER, `${prefix}-${String(++count).padStart(2, '0')}-${name}.png`);
      ui.screenshot(picture);
      console.log(picture);
    };
    await walk(ui, home, shoot);
    return count;
  } finally {
    await program?.run.kill();
    updates.stop();
    home.remove();
  }
}

/** Clicks the control whose name begins so, as a name that ends in a count reads. */
async function clickStarting(ui: Ui, start: string) {
  const name = await until(() =>
    ui.page
      .$$eval(
        'button, label',
        (controls, wanted) =>
          controls
            .map((control) => control.getAttribute('aria-label') ?? control.textContent.trim())
            .find((label) => label.startsWith(wanted)),
        start,
      )
      .then((found) => {
        assert(found, `nothing is called ${start}…`);
        return found;
      }),
  );
  await ui.click(name);
}

async function framed(ui: Ui) {
  await ui.page.waitForSelector('.frame-area__cover', { hidden: true });
}

/** A stop of the walk: clicks each control, waits for the text, and takes the picture. */
function stops(ui: Ui, shoot: (name: string) => void) {
  return async (name: string, text: string, ...controls: string[]) => {
    await ui.click(...controls);
    await ui.see(text);
    shoot(name);
  };
}

async function walkEverything(ui: Ui, home: Home, shoot: (name: string) => void) {
  const { page, desktop } = ui;
  const show = stops(ui, shoot);
  await (await ui.loginPage()).view.waitForSelector('#scan');
  shoot('home-login');

  await show('login-gate', '请先扫码登录', '购物车');
  await ui.click('去登录');

  await ui.click('菜单');
  await ui.find('数据管理');
  shoot('title-menu');
  await ui.click('联系客服');
  await framed(ui);
  shoot('customer-service');
  await ui.click('关闭');

  await show('update-check-toast', '新版本', '菜单', '检查更新');

  await ui.loginPage();
  await show('update-download-failed', '安装包校验失败', '立即更新');
  await ui.click('关闭');

  await standins.control('announce', { update: 'optional' });
  await standins.control('fault', { route: 'ostrel-setup.sh' });
  await show('update-downloading', '正在下载更新', '立即更新');
  await standins.control('clear');
  await ui.see('安装包已就绪');
  shoot('update-downloaded');
  await ui.click('稍后安装');

  await ui.loginPage();
  await ui.click('版本说明');
  await framed(ui);
  shoot('changelog');
  await ui.click('关闭');

  await ui.scan();
  await ui.see('当前还没有采集数据');
  shoot('welcome');

  await standins.control('fault', { route: 'clientListFilter.dhtml', after: 1 });
  await show('collecting', '已采集 50 条', '开始采集');
  await standins.control('clear');
  await ui.see('采集成功');
  shoot('collected');
  await ui.click('完成');

  await ui.see('筛选后');
  shoot('collect-page');
  await ui.click('更多筛选');
  await ui.find('收起筛选');
  shoot('collect-filter-expanded');
  await ui.click('性别');
  await ui.find('女', '[role=listbox]');
  shoot('collect-select-open');
  await ui.click('女', '收起筛选', '查询');
  await ui.find('查询');
  await show('collect-filter-collapsed-sorted', '寿-升序', '产降序', '寿升序');

  await show('history-first', '采集历史', '采集历史');
  await ui.click('关闭');

  await show('confirm-recollect', '将清空当前已有数据', '重新采集');
  await ui.click('确认');
  await ui.see('采集成功');
  await ui.click('完成');
  await ui.click('采集历史');
  await ui.find('关闭');
  shoot('history');
  await ui.click('关闭');

  await ui.click('性别', '女', '查询');
  await ui.find('查询');
  await show('confirm-add-all', '全部加入购物车', '全部加购');
  await ui.click('确认');
  await ui.see('无匹配结果');
  await show('cart', '本页 ', '购物车');

  await standins.control('fault', { route: 'queryClientDetail.dhtml', after: 3 });
  const workbook = join(home.path, 'customers.xlsx');
  await ui.click('导出数据');
  await ui.chooseFile('请选择导出文件保存位置', workbook);
  await ui.see('正在处理第 4/');
  shoot('exporting');
  await show('confirm-cancel-export', '确定要取消当前导出吗', '取消导出');
  await ui.click('继续导出');
  await standins.control('clear');
  await ui.see(`文件：${workbook}`);
  shoot('exported');
  await ui.click('完成', '关闭');

  await ui.click('退出登录');
  await ui.scan();
  await ui.see('即将进入采集数据');
  shoot('signed-in-again');
  await ui.see('筛选后');

  // Old to-dos, so that every column of the board holds cards, one with a long text.
  const daysAgo = (days: number) => new Date(Date.now() - days * DAY).toISOString().slice(0, 10);
  const todos = [
    {
      contactName: '欧阳慕容雪',
      contactPhone: '13800138000',
      subItem: '核对保单受益人'.repeat(8),
      pinned: true,
    },
    { contactName: '李四', subItem: '补充联系电话', registeredAt: daysAgo(20) },
    { contactName: '王五', subItem: '证件即将到期', registeredAt: daysAgo(8), urgencyCode: 'high' },
    { contactName: '赵六', subItem: '回访', registeredAt: daysAgo(4), urgencyCode: 'normal' },
  ];
  for (const todo of todos) {
    const item = { categoryCode: 'policy_review', urgencyCode: 'critical', ...todo };
    await ui.program.invoke('db_upsert_todo', { item });
  }

  await ui.click('客户资料');
  await ui.find('导入');
  shoot('clients-empty');
  await show('import', '拖拽、选择 Excel 文件到此处', '导入');
  const example = join(home.path, 'example.xlsx');
  await ui.click('下载示例');
  await ui.chooseFile('保存导入示例文件', example);
  await ui.see('示例文件已保存');
  shoot('import-example-saved');
  const zone = await page.waitForSelector('.import__zone');
  assert(zone);
  const drop = await ui.pointOf(zone);
  desktop.spawn('build/release/tests/drag_source', example);
  await desktop.activeWindow('Drag source');
  await desktop.drag([30, 30], drop);
  await ui.see('失败 0 条');
  shoot('imported');
  await show('clients', '共 10 条', '完成');

  await ui.click('编辑客户资料');
  await ui.see('编辑客户资料 - '); // a name would scroll the grid to its cells of that name
  shoot('profile-dialog');
  await ui.clickIn('.modal__foot', '关闭');

  // Waiting for a popover by a name would scroll the grid to the editors of that name.
  await ui.click('列设置');
  await page.waitForSelector('[role=dialog][aria-label=列设置]');
  shoot('column-settings');
  await page.keyboard.press('Escape');
  await ui.click('筛选姓名');
  await page.waitForSelector('[aria-label=列筛选]');
  shoot('value-filter');
  await page.keyboard.press('Escape');
  await ui.click('缩放');
  await ui.find('50%');
  shoot('zoom');
  await page.keyboard.press('Escape');

  await ui.click('待办事项');
  await ui.find('新增行');
  shoot('todo-table');
  await show('todo-dialog', '编辑待办事项', '编辑待办事项');
  await ui.type('主要联系人', '改');
  await ui.clickIn('.modal__head', '关闭');
  await ui.see('当前有未保存的修改');
  shoot('confirm-discard');
  await ui.click('放弃并关闭');
  await ui.click('选择行');
  await show('confirm-delete', '删除后不可恢复', '删除所选');
  await ui.click('再想想');
  await show('profile-from-todo', '编辑客户资料 - ', '打开关联的客户资料');
  await ui.clickIn('.modal__foot', '关闭');

  await show('todo-board', '待办看板', '主页');
  await show('todo-dialog-new', '添加待办事项', '添加待办事项');
  await ui.clickIn('.modal__foot', '关闭');
  await show('todo-done', '标记为已完成吗', '标记完成');
  await ui.click('取消');

  await ui.click('菜单', '数据管理');
  await ui.see('数据存储位置');
  await until(async () => assert(!(await ui.text()).includes('正在读取')));
  shoot('data-manage');
  await clickStarting(ui, '清空采集数据');
  await clickStarting(ui, '清空购物车');
  shoot('data-manage-chosen');
  await show('confirm-clean', '将清理：', '确认清除');
  await show('cleaned', '清理完成', '确认清除');
  await ui.click('完成', '关闭');
}

async function walkForcedUpdate(ui: Ui, _home: Home, shoot: (name: string) => void) {
  const show = stops(ui, shoot);
  await ui.see('需要更新');
  shoot('forced-update');
  await ui.click('版本说明');
  await framed(ui);
  shoot('forced-changelog');
  await ui.click('关闭');
  await standins.control('fault', { route: 'ostrel-setup.sh' });
  await show('forced-downloading', '正在下载更新', '立即更新');
  await standins.control('clear');
  await ui.see('安装包已就绪');
  shoot('forced-downloaded');
}
