import { expect, test } from 'vitest';

import type { CollectHistoryEntry, CollectTableRow } from '../../api/collect';
import { history_summary, is_in_range } from './history';

const entry = (fields: Partial<CollectHistoryEntry>): CollectHistoryEntry => ({
  title: '',
  capturedAt: '',
  batchId: '',
  itemCount: 0,
  rows: [],
  ...fields,
});

test.each([
  ['2024-03-05 23:59:59', true],
  ['20240305101010', true],
  ['2024/03/06', false],
  ['2024', false],
])('a collection of %s lies up to 5 March: %s', (capturedAt, inside) => {
  expect(is_in_range(entry({ capturedAt }), { from: '', to: '2024-03-05' })).toBe(inside);
});

test('a summary names the first customer who has a name', () => {
  const rows = [{ name: '' }, { name: '李四' }] as CollectTableRow[];
  expect(history_summary(entry({ title: ' 备份 ', rows }))).toBe('备份 · 李四 等');
  expect(history_summary(entry({ rows: rows.slice(1), itemCount: 1 }))).toBe('采集批次 · 李四');
  expect(history_summary(entry({ rows: rows.slice(0, 1), itemCount: 5 }))).toBe('采集批次');
});
