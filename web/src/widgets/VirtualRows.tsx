import { defaultRangeExtractor, type Range, useVirtualizer } from '@tanstack/react-virtual';
import { type ReactNode, useCallback } from 'react';

interface Props<Row> {
  rows: readonly Row[];
  /** The box in which the rows scroll. */
  scroller: HTMLElement | null;
  rowHeight: number;
  /** The index of a row that stays when it is out of view, because the agent is typing in it. */
  kept?: number;
  /** The element that stands in for the rows that are left out. */
  gap?: 'tr' | 'div';
  /** Gives an element with a key. */
  children: (row: Row) => ReactNode;
}

/** Up to this many rows are all drawn, and so can all be reached by Tab. */
const FEW = 50;
const OVERSCAN = 4;

/** Draws only the rows in view. Their height must be fixed. */
export function VirtualRows<Row>(props: Props<Row>) {
  const { rows, scroller, rowHeight, kept = -1, gap: Gap = 'tr', children: draw } = props;
  const rangeExtractor = useCallback(
    (range: Range) => {
      const indexes = defaultRangeExtractor(range);
      if (kept < 0 || indexes.includes(kept)) return indexes;
      return [...indexes, kept].sort((a, b) => a - b);
    },
    [kept],
  );
  // eslint-disable-next-line react-hooks/incompatible-library -- the page is not compiled
  const virtualizer = useVirtualizer({
    count: rows.length,
    getScrollElement: () => scroller,
    estimateSize: () => rowHeight,
    overscan: OVERSCAN,
    rangeExtractor,
  });
  const inView = virtualizer.getVirtualItems().map(({ index }) => index);

  const drawn: ReactNode[] = [];
  let next = 0;
  const skipTo = (index: number, key: string) => {
    const height = (index - next) * rowHeight;
    if (height > 0) drawn.push(<Gap key={key} aria-hidden style={{ height }} />);
    next = index + 1;
  };
  for (const index of rows.length <= FEW ? rows.keys() : inView) {
    skipTo(index, next === 0 ? 'gap-first' : 'gap-between');
    drawn.push(draw(rows[index] as Row));
  }
  skipTo(rows.length, 'gap-last');
  return drawn;
}
