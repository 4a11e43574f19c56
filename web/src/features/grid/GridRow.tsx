import { type FocusEvent, memo, type ReactNode, useEffect, useRef } from 'react';

import type { Column } from './columnSet';
import type { StoredRow } from './RowList';

/** What a page draws in its rows. */
export interface RowLook<Row, C> {
  actions: (row: Row) => ReactNode;
  /** Gives a `td`. */
  cell: (row: Row, column: C) => ReactNode;
  /** Puts the cursor into a row that was just added. */
  enter: (row: HTMLElement) => void;
}

interface Props<Row, C> {
  row: Row;
  columns: readonly C[];
  look: RowLook<Row, C>;
  checked: boolean;
  onCheck: (ids: number[], checked: boolean) => void;
  /** With the row's id while one of its text boxes has the focus, and with null afterwards. */
  onTyping: (id: number | null) => void;
  /** Given to a new row, until it has called it. */
  onFirstShown?: () => void;
}

function PlainGridRow<Row extends StoredRow, C extends Column>(props: Props<Row, C>) {
  const { row, look, onTyping, onFirstShown } = props;
  const element = useRef<HTMLTableRowElement>(null);

  useEffect(() => {
    if (!onFirstShown || !element.current) return;
    look.enter(element.current);
    onFirstShown();
  }, [onFirstShown, look]);

  const focus = ({ target }: FocusEvent) => onTyping(target.matches('.ost-input') ? row.id : null);
  const blur = ({ currentTarget, relatedTarget }: FocusEvent) =>
    currentTarget.contains(relatedTarget) || onTyping(null);

  return (
    <tr ref={element} onFocus={focus} onBlur={blur}>
      <td className="is-center">
        <input
          type="checkbox"
          aria-label="选择行"
          title={row.locked ? '已锁定，不可删除' : undefined}
          disabled={row.locked}
          checked={props.checked}
          onChange={(event) => props.onCheck([row.id], event.target.checked)}
        />
      </td>
      <td>
        <span className="grid__actions">{look.actions(row)}</span>
      </td>
      {props.columns.map((column) => look.cell(row, column))}
    </tr>
  );
}

export const GridRow = memo(PlainGridRow) as typeof PlainGridRow;
