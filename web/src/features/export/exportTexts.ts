import type { ExportProgress } from '../../api/cart';
import { clamp, percent_of } from '../../lib/numbers';

export interface ExportTexts {
  percent: number;
  current: string;
  okLabel: string;
  failLabel: string;
  working: string;
  detail: string;
}

/** What the dialog says of a running export. There is no payload until the first has come. */
export function export_texts(progress: ExportProgress | undefined, expected: number): ExportTexts {
  const { kind = 0, done = 0, currentName: name = '' } = progress ?? {};
  const phase = progress?.phase || '正在准备导出…';
  const total = Math.max(progress?.total ?? 0, kind === 1 ? 0 : expected, 0);
  const position = total > 0 ? clamp(done, 1, total) : 0;
  const percent = percent_of(done, total);

  if (kind === 2) {
    const labels = { current: '生成 Excel 文件', okLabel: '成功条数', failLabel: '失败条数' };
    return { ...labels, percent, working: phase, detail: '正在写入各工作表，请稍候' };
  }

  if (kind === 1) {
    const common = { percent, okLabel: '保单明细成功', failLabel: '保单明细失败' };
    if (total === 0) {
      const working = '险种资料：无需拉取';
      return { ...common, current: '保单明细  —', working, detail: '无保单需要拉取险种' };
    }
    return {
      ...common,
      current: `保单明细  ${position} / ${total}`,
      working: done >= total ? '险种资料已全部处理' : name ? `当前保单：${name}` : phase,
      detail: `正在拉取险种 ${done}/${total}，剩余 ${Math.max(total - done, 0)} 份保单`,
    };
  }

  const persons = progress?.stats.personTotal ?? expected;
  const current = persons > 0 ? `人员信息  ${position} / ${persons}` : '人员信息';
  const count = name
    ? `正在处理第 ${Math.min(done + 1, total)}/${total} 条：${name}`
    : `进度 ${done}/${total}`;
  return {
    percent,
    current: progress ? current : '准备中…',
    okLabel: '人员成功',
    failLabel: '人员失败',
    working: total > 0 && done >= total ? '人员数据已全部处理' : name ? `正在导出: ${name}` : phase,
    detail: total > 0 ? count : phase,
  };
}
