import { expect, test } from 'vitest';

import type { ExportProgress } from '../../api/cart';
import { export_texts } from './exportTexts';

const running = { phase: '拉取中', currentName: '', stats: { personTotal: 8 } };

test.each([
  [undefined, 0, '准备中…', '正在准备导出…', '进度 0/8'],
  [
    { kind: 0, done: 2, total: 8, currentName: '李四' },
    25,
    '人员信息  2 / 8',
    '正在导出: 李四',
    '正在处理第 3/8 条：李四',
  ],
  [
    { kind: 0, done: 8, total: 8, currentName: '李四' },
    100,
    '人员信息  8 / 8',
    '人员数据已全部处理',
    '正在处理第 8/8 条：李四',
  ],
  [
    { kind: 1, done: 0, total: 3 },
    0,
    '保单明细  1 / 3',
    '拉取中',
    '正在拉取险种 0/3，剩余 3 份保单',
  ],
  [{ kind: 1, done: 0, total: 0 }, 0, '保单明细  —', '险种资料：无需拉取', '无保单需要拉取险种'],
])('%j of a cart of 8', (payload, percent, current, working, detail) => {
  const progress = payload && ({ ...running, ...payload } as ExportProgress);
  expect(export_texts(progress, 8)).toMatchObject({ percent, current, working, detail });
});
