import { useLayoutEffect, useMemo, useState } from 'react';

import { clamp } from '../../lib/numbers';

/** The page size that puts every row on one page. */
export const ALL_ROWS = 0;

export function page_size_of(size: number, count: number): number {
  return size === ALL_ROWS ? Math.max(count, 1) : size;
}

/** As `useState` gives it, so that the caller decides how long the agent's choice lasts. */
export type PageSize = readonly [size: number, setSize: (size: number) => void];

export interface Paging<Row> {
  rows: readonly Row[];
  /** From 1. */
  page: number;
  pages: number;
  size: number;
  /** A new object each time that the paging starts over. */
  round: object;
  pageOf: (index: number) => number;
  setPage: (page: number) => void;
  setSize: (size: number) => void;
}

/** One page of the rows. It is the first again when the size or one of `resetOn` changes. */
export function usePaging<Row>(
  all: readonly Row[],
  [size, setSize]: PageSize,
  resetOn: readonly unknown[],
): Paging<Row> {
  const first = { wanted: 1, round: [size, ...resetOn] };
  const [state, setState] = useState(first);
  const isCurrent = first.round.every((cause, index) => cause === state.round[index]);
  if (!isCurrent) setState(first);
  const { wanted, round } = isCurrent ? state : first;

  const perPage = page_size_of(size, all.length);
  const pages = Math.max(1, Math.ceil(all.length / perPage));
  const page = Math.min(wanted, pages);
  const rows = useMemo(() => all.slice((page - 1) * perPage, page * perPage), [all, page, perPage]);
  const setPage = (to: number) => setState({ wanted: clamp(to, 1, pages), round });
  const pageOf = (index: number) => Math.floor(index / perPage) + 1;
  return { rows, page, pages, size, round, pageOf, setPage, setSize };
}

/** Holds the box in which the rows scroll, and shows each new page from its top. */
export function usePageScroller({ page, round }: Paging<unknown>) {
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  useLayoutEffect(() => {
    scroller?.scrollTo({ top: 0 });
  }, [scroller, page, round]);
  return [scroller, setScroller] as const;
}
