import type { CollectHistoryEntry } from '../../api/collect';

/** The day of a collection as YYYY-MM-DD; empty when it cannot be told. */
export function history_date_key(capturedAt: string): string {
  const text = capturedAt.trim();
  if (/^.{4}-..-../.test(text)) return text.slice(0, 10);
  return /^(\d{4})(\d\d)(\d\d)/.exec(text.replace(/\D/g, ''))?.slice(1).join('-') ?? '';
}

export interface DayRange {
  from: string;
  to: string;
}

export function is_in_range({ capturedAt }: CollectHistoryEntry, { from, to }: DayRange): boolean {
  if (!from && !to) return true;
  const day = history_date_key(capturedAt);
  return day !== '' && day >= from && (!to || day <= to);
}

export function history_summary({ title, rows, itemCount }: CollectHistoryEntry): string {
  const batch = title.trim() || '采集批次';
  const name = rows.find((row) => row.name !== '')?.name;
  if (!name) return batch;
  return `${batch} · ${name}${rows.length > 1 || itemCount > 1 ? ' 等' : ''}`;
}
