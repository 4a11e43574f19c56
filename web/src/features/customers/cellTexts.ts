import type { FilterItem } from '../../api/dictionaries';

export function yes_no_text(flag: string): string {
  const text = flag.trim();
  if (/^(1|是|true|y)$/i.test(text)) return '是';
  return /^(0|否|false|n)$/i.test(text) ? '否' : text;
}

export const is_yes_flag = (flag: string) => flag === '是' || yes_no_text(flag) === '是';

export function gender_text(sex: string): string {
  const text = sex.trim();
  if (/^(m|male)$/i.test(text)) return '男';
  return /^(f|female)$/i.test(text) ? '女' : text || '—';
}

export function vip_text(code: string, level: string, options: FilterItem[]): string {
  const labelOf = (value: string) => options.find((option) => option.value === value)?.label;
  return code ? labelOf(code) || code : level.trim() || labelOf('NotVip') || '非VIP';
}
