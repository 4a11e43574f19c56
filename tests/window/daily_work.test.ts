import { join } from 'node:path';

import { expect } from 'vitest';

import type { CustRow } from '../../web/src/api/profiles';
import { test } from './support/fixtures';
import type { Ui } from './support/ui';

async function visit(ui: Ui, page: string) {
  await ui.loginPage();
  await ui.click(page);
}

const names = (ui: Ui) =>
  ui.page.$$eval('input[data-field=name]', (boxes) => boxes.map(({ value }) => value));

test('the example is imported, followed from a to-do, edited and found again', async ({
  desktop,
  home,
  open,
}) => {
  const ui = await open();
  const example = join(home.path, 'example.xlsx');
  await visit(ui, '客户资料');
  await ui.click('导入', '下载示例');
  await ui.chooseFile('保存导入示例文件', example);
  await ui.see(`示例文件已保存：${example}`);

  desktop.spawn('build/release/tests/drag_source', example);
  await desktop.activeWindow('Drag source');
  await desktop.drag([30, 30], [900, 500]);
  await ui.see('失败 0 条；新增待办事项 4 条');
  await ui.click('完成');
  await ui.see('共 10 条');

  await ui.click('待办事项');
  await ui.see('共 4 条');
  await ui.click('打开关联的客户资料');
  await ui.type('英文名', 'Amy');
  await ui.clickIn('[aria-label=保单信息]', '新增行');
  await ui.click('保存');
  await ui.find('关闭', '.modal__foot');

  // A date counts once its box is left, and 关闭 then leaves it for 保存 rather than drop it.
  await ui.click('起保日');
  await ui.page.$eval(':focus', (box) => (box as HTMLInputElement).select());
  await ui.page.keyboard.type('20200102');
  await ui.clickIn('.modal__foot', '关闭');
  await ui.click('保存');
  await ui.clickIn('.modal__foot', '关闭');

  // The window is closed before this edit's delay is over.
  await ui.click('新增行');
  await ui.find('主要联系人');
  const close = await ui.pointOf(await ui.find('关闭'));
  await ui.page.keyboard.type('最后一笔');
  desktop.xdotool('mousemove', ...close, 'click', 1);
  expect(await ui.program.run.ended).toBe(0);

  const next = await open();
  await visit(next, '待办事项');
  await next.see('最后一笔');
  await next.click('打开关联的客户资料');
  expect(await (await next.find('英文名')).evaluate((box) => box.getAttribute('value'))).toMatch(
    /Amy$/,
  );
  expect(await next.text('[aria-label=保单信息] header')).toContain('2 条');
});

test('a long grid is scrolled, zoomed, filtered and typed in without a loss', async ({
  desktop,
  open,
}) => {
  const ui = await open();
  await ui.page.evaluate(async () => {
    const fields = (at: number) => ({ name: `客户${at}`, sex: at % 100 ? 'F' : '' });
    for (let at = 1; at <= 300; at++) {
      await window.ostrel.invoke('db_cust_upsert', {
        kind: 'customer',
        row: { fields: fields(at) },
      });
    }
  });
  await visit(ui, '客户资料');
  await ui.click('每页条数', '全部', '缩放', '50%');

  // The row in which a date is half typed outlasts a scroll to the other end.
  await ui.type('首次来源日期', '2024/3');
  await ui.page.$eval('.zoom-box__content', (box) => box.scrollTo(0, 1e6));
  await expect.poll(async () => (await names(ui)).at(-1)).toBe('客户1');
  expect((await names(ui)).length).toBeLessThan(50);
  await ui.page.keyboard.type('/5\n');

  // So does a row that its first new letter takes out of the filter.
  await ui.click('筛选性别', '女', '确定');
  await ui.click('筛选姓名', '（全选）');
  await ui.type('搜索', '300');
  await ui.click('客户300', '确定');
  await expect.poll(() => names(ui)).toEqual(['客户300']);
  await ui.type('姓名', '先生');
  await ui.page.keyboard.type('！');

  await ui.click('列设置');
  const grips = await ui.page.$$('[title=拖动调整顺序]');
  const [first, , third] = await Promise.all(grips.slice(0, 3).map((grip) => ui.pointOf(grip)));
  expect.assert(first && third);
  await desktop.drag(third, first);
  await ui.click('客户号', '主页', '客户资料');
  await expect.poll(() => ui.text('thead')).toMatch(/操作\s+姓名\s+首次来源日期\s+联系电话/);
  const [newest] = (await ui.program.invoke('db_cust_list', { kind: 'customer' })) as CustRow[];
  expect(newest?.fields).toMatchObject({ name: '客户300先生！', firstSourceDate: '2024-03-05' });
});

test('a to-do is added on the board, and leaves it when it is done', async ({ open }) => {
  const ui = await open();
  await visit(ui, '主页');
  await ui.click('添加待办事项');
  await ui.type('主要联系人', '李四');
  await ui.click('保存');
  await ui.clickIn('.modal__foot', '关闭');
  expect(await ui.text('[aria-label=置顶待办]')).toContain('李四');

  await ui.click('标记完成');
  await ui.see('确认将「李四」标记为已完成吗？');
  await ui.page.keyboard.type('已联系');
  await ui.click('确认完成');
  await expect.poll(() => ui.text('[aria-label=置顶待办]')).toContain('暂无待办');
  expect(await ui.program.invoke('db_list_todos')).toMatchObject([
    { contactName: '李四', statusCode: 'done', feedback: '已联系', pinned: true },
  ]);
});

test('a cell that is being typed in is saved when the desktop closes the window', async ({
  desktop,
  open,
  start,
}) => {
  const ui = await open();
  await visit(ui, '待办事项');
  await ui.click('新增行');
  await ui.type('主要联系人', '李四');
  desktop.xdotool('key', 'alt+F4');
  expect(await ui.program.run.ended).toBe(0);
  expect(await (await start()).invoke('db_list_todos')).toMatchObject([{ contactName: '李四' }]);
});
