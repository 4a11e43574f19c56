import { Funnel, SquarePlus } from 'lucide-react';
import { type ReactNode, useMemo } from 'react';

import { classes } from '../../lib/classes';
import { CheckAll } from '../../widgets/CheckAll';
import { IconButton } from '../../widgets/IconButton';
import { PagerBar } from '../../widgets/pager/PagerBar';
import { usePageScroller } from '../../widgets/pager/usePaging';
import { useOpener } from '../../widgets/Popover';
import { CHECK_WIDTH, ROW_HEIGHT } from '../../widgets/tableSizes';
import { VirtualRows } from '../../widgets/VirtualRows';
import { ZoomBox } from '../../widgets/zoom/ZoomBox';
import { ColumnFilterPopover } from './ColumnFilterPopover';
import type { Column } from './columnSet';
import './Grid.css';
import { GridRow, type RowLook } from './GridRow';
import type { StoredRow } from './RowList';
import type { GridControl } from './useGrid';

interface Props<Row extends StoredRow, C extends Column> {
  grid: GridControl<Row, C>;
  /** Must be stable, or every edit redraws every row. */
  look: RowLook<Row, C>;
  actionsWidth: number;
  emptyText: string;
}

/** The table of the to-dos and of the profiles, with its pager. */
export function Grid<Row extends StoredRow, C extends Column>(props: Props<Row, C>) {
  const { grid } = props;
  const { paging, passing, checked } = grid;
  const [scroller, setScroller] = usePageScroller(paging);

  return (
    <section className="ost-card ost-table-card">
      <ZoomBox zoom={grid.zoom} setZoom={grid.setZoom} scrollerRef={setScroller}>
        {grid.rows.length > 0 && <Table {...props} scroller={scroller} />}
        {passing.length === 0 && <div className="ost-empty grid__empty">{why_empty(props)}</div>}
      </ZoomBox>
      <PagerBar paging={paging} variant="grid">
        共 <span className="ost-count">{passing.length}</span> 条，已选{' '}
        <span className="ost-count">{checked.size}</span> 条
      </PagerBar>
    </section>
  );
}

function why_empty<Row extends StoredRow, C extends Column>(props: Props<Row, C>): ReactNode {
  const { rows, loading } = props.grid;
  if (rows.length === 0 && loading) return '加载中…';
  const [text, hint] =
    rows.length === 0
      ? [props.emptyText, '点击上方「新增行」开始录入']
      : ['无匹配结果', '请调整列头筛选条件'];
  return (
    <>
      {rows.length === 0 && <SquarePlus size={40} strokeWidth={1.25} />}
      <b>{text}</b>
      <span className="ost-note ost-note--faint">{hint}</span>
    </>
  );
}

function Table<Row extends StoredRow, C extends Column>(
  props: Props<Row, C> & { scroller: HTMLElement | null },
) {
  const { grid, look, actionsWidth, scroller } = props;
  const { columns, checked, list } = grid;
  const { rows } = grid.paging;
  const checkable = useMemo(() => rows.filter((row) => !row.locked).map((row) => row.id), [rows]);
  const minWidth = columns.reduce((sum, { width }) => sum + width, CHECK_WIDTH + actionsWidth);
  const keptId = grid.newRow ?? grid.typingIn;

  return (
    <table className="ost-table ost-table--editable" style={{ minWidth }}>
      <thead>
        <tr>
          <th className="is-center" style={{ width: CHECK_WIDTH }}>
            <CheckAll keys={checkable} chosen={checked} onChange={list.check} />
          </th>
          <th style={{ width: actionsWidth }}>操作</th>
          {columns.map((column) => (
            <ColumnHead key={column.key} grid={grid} column={column} />
          ))}
        </tr>
      </thead>
      <tbody>
        <VirtualRows
          rows={rows}
          scroller={scroller}
          rowHeight={ROW_HEIGHT}
          kept={keptId === null ? -1 : rows.findIndex((row) => row.id === keptId)}
        >
          {(row) => (
            <GridRow
              key={row.id}
              {...{ row, columns, look }}
              checked={checked.has(row.id)}
              onCheck={list.check}
              onTyping={grid.setTypingIn}
              onFirstShown={row.id === grid.newRow ? grid.forgetNewRow : undefined}
            />
          )}
        </VirtualRows>
      </tbody>
    </table>
  );
}

interface HeadProps<Row extends StoredRow, C extends Column> {
  grid: GridControl<Row, C>;
  column: C;
}

function ColumnHead<Row extends StoredRow, C extends Column>({ grid, column }: HeadProps<Row, C>) {
  const { opener, close, buttonProps } = useOpener();
  const filter = grid.filters.get(column);
  return (
    <th style={{ width: column.width }}>
      <span className="grid__head">
        <span className="ost-ellipsis" title={column.label}>
          {column.label}
        </span>
        <IconButton
          {...buttonProps}
          className={classes('grid__funnel', filter && 'is-active')}
          label={`筛选${column.label}`}
          title="筛选"
          icon={Funnel}
          iconSize={12}
        />
      </span>
      {opener && (
        <ColumnFilterPopover
          opener={opener}
          texts={() => grid.rows.map((row) => grid.textOf(row, column))}
          filter={filter}
          onConfirm={(texts) => grid.setFilter(column, texts)}
          onClose={close}
        />
      )}
    </th>
  );
}
