import type { Ui } from './ui';

/** From the login page to a workbook of the women who hold a health policy. `arrive` hears each stop. */
export async function walkMainRoad(ui: Ui, workbook: string, arrive?: (stop: string) => void) {
  await (await ui.loginPage()).view.waitForSelector('#scan');
  arrive?.('login');
  await ui.scan();
  await ui.see('当前还没有采集数据');
  arrive?.('welcome');

  await ui.click('开始采集');
  await ui.see('采集成功');
  arrive?.('collected');
  await ui.click('完成');

  await ui.click('性别', '女', '更多筛选', '产品信息', '健康险产品', '收起筛选', '查询');
  await ui.find('查询'); // it reads otherwise while the portal is asked
  await ui.click('产降序');
  await ui.see('产-降序');
  arrive?.('filtered');

  await ui.click('全部加购', '确认');
  await ui.see('无匹配结果');
  await ui.click('购物车');
  await ui.find('移除');
  arrive?.('cart');

  await ui.click('导出数据');
  await ui.chooseFile('请选择导出文件保存位置', workbook);
  await ui.see(`文件：${workbook}`);
  arrive?.('exported');
}
