import { useCallback, useMemo, useState } from 'react';

import { useAnswer } from '../../api/useAnswer';
import { useStore } from '../../lib/store';
import { useApp, useAppChange } from '../../state/AppProvider';
import { usePaging } from '../../widgets/pager/usePaging';
import { NEUTRAL_ZOOM } from '../../widgets/zoom/useCtrlWheelZoom';
import { type Column, type ColumnSet, parse_column_set, visible_columns } from './columnSet';
import type { RowList, StoredRow } from './RowList';

/** What an empty cell is called in a filter. */
export const BLANK = '(空白)';

/** For each filtered column, the texts that pass. */
type Filters<C> = ReadonlyMap<C, ReadonlySet<string>>;

export interface LayoutStore {
  read: () => Promise<string>;
  write: (text: string) => Promise<unknown>;
}

function useLayout(columns: readonly Column[], store: LayoutStore) {
  const app = useApp();
  const stored = useAnswer(store.read);
  const [changed, setChanged] = useState<string>();
  useAppChange('authLoggedIn', () => {
    setChanged(undefined);
    stored.reload();
  });

  // A failed read shows the default, not the layout of whoever was signed in before.
  const text = changed ?? (stored.failure === undefined ? stored.answer : undefined) ?? '';
  const layout = useMemo(() => {
    const keys = columns.map(({ key }) => key);
    return parse_column_set(text, keys);
  }, [text, columns]);

  function setLayout({ order, hidden }: ColumnSet) {
    const next = JSON.stringify({ order, hidden });
    setChanged(next);
    store.write(next).catch(() => app.pushToast('保存列设置失败', 'error'));
  }

  return [layout, setLayout] as const;
}

/** How the agent looks at a list: columns, filters, page and zoom. The arguments must be stable. */
export function useGrid<Row extends StoredRow, C extends Column>(
  list: RowList<Row>,
  allColumns: readonly C[],
  textOf: (row: Row, column: C) => string,
  layoutStore: LayoutStore,
) {
  const { rows, loading, checked } = useStore(list);
  const [layout, setLayout] = useLayout(allColumns, layoutStore);
  const columns = useMemo(() => visible_columns(allColumns, layout), [allColumns, layout]);
  const [filters, setFilters] = useState<Filters<C>>(new Map());
  const [zoom, setZoom] = useState(NEUTRAL_ZOOM);
  // This row stays, though the first letter typed may take it out of its filter.
  const [typingIn, setTypingIn] = useState<number | null>(null);
  const [newRow, setNewRow] = useState<number | null>(null);

  const passing = useMemo(() => {
    const tests = [...filters];
    const passes = (row: Row) =>
      tests.every(([column, texts]) => texts.has(textOf(row, column) || BLANK));
    const kept = tests.length > 0 ? rows.filter((row) => row.id === typingIn || passes(row)) : rows;
    return kept.filter((row) => row.pinned).concat(kept.filter((row) => !row.pinned));
  }, [rows, filters, textOf, typingIn]);
  const paging = usePaging(passing, useState(20), [filters]);

  // A new row comes after the pinned ones, which may fill the first page.
  const newAt = newRow === null ? -1 : passing.findIndex(({ id }) => id === newRow);
  if (newAt >= 0 && paging.pageOf(newAt) !== paging.page) paging.setPage(paging.pageOf(newAt));

  const clearFilters = () => setFilters(new Map());

  /** Without texts, the column's filter is removed. */
  function setFilter(column: C, texts?: ReadonlySet<string>) {
    const next = new Map(filters);
    if (texts) next.set(column, texts);
    else if (!next.delete(column)) return;
    setFilters(next);
  }

  /** Brings a row that was just added into view, ready for typing. */
  function showNewRow(id: number) {
    clearFilters();
    setNewRow(id);
  }

  return {
    ...{ list, rows, loading, checked, passing, paging },
    ...{ allColumns, columns, layout, setLayout, zoom, setZoom },
    ...{ filters, setFilter, clearFilters, textOf },
    ...{ typingIn, setTypingIn, newRow, showNewRow },
    forgetNewRow: useCallback(() => setNewRow(null), []),
  };
}

export type GridControl<Row extends StoredRow, C extends Column> = ReturnType<
  typeof useGrid<Row, C>
>;
