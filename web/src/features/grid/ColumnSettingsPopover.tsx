import { GripVertical, Settings } from 'lucide-react';
import { type PointerEvent, useState } from 'react';

import { classes } from '../../lib/classes';
import { IconButton } from '../../widgets/IconButton';
import { Popover, useOpener } from '../../widgets/Popover';
import { ToolButton } from '../../widgets/ToolButton';
import {
  type Column,
  type ColumnSet,
  default_column_set,
  move_column,
  visible_columns,
} from './columnSet';
import './columnTools.css';

interface Props<C> {
  columns: readonly C[];
  layout: ColumnSet;
  onChange: (layout: ColumnSet) => void;
  /** Before a column is hidden. */
  onHide: (column: C) => void;
  /** Instead of hiding the last visible column. */
  onBlocked: () => void;
}

export function ColumnSettingsPopover<C extends Column>(props: Props<C>) {
  const { opener, close, buttonProps } = useOpener();
  const reset = () => props.onChange(default_column_set(props.columns.map(({ key }) => key)));
  return (
    <>
      <IconButton
        {...buttonProps}
        className="icon-button--tool"
        label="列设置"
        icon={Settings}
        iconSize={18}
      />
      {opener && (
        <Popover role="dialog" aria-label="列设置" opener={opener} width={220} onClose={close}>
          <ColumnList {...props} />
          <footer className="column-tool__foot">
            <ToolButton small onClick={reset}>
              恢复默认
            </ToolButton>
          </footer>
        </Popover>
      )}
    </>
  );
}

function ColumnList<C extends Column>({ columns, layout, onChange, onHide, onBlocked }: Props<C>) {
  const { order, hidden } = layout;
  const [drag, setDrag] = useState<{ key: string; over: string } | null>(null);

  function show(column: C, shown: boolean) {
    if (shown) {
      onChange({ order, hidden: hidden.filter((key) => key !== column.key) });
    } else if (hidden.length + 1 >= order.length) {
      onBlocked();
    } else {
      onHide(column);
      onChange({ order, hidden: [...hidden, column.key] });
    }
  }

  function grab(event: PointerEvent, key: string) {
    event.preventDefault();
    event.currentTarget.setPointerCapture(event.pointerId);
    setDrag({ key, over: key });
  }

  function track({ clientX, clientY }: PointerEvent) {
    if (!drag) return;
    const entry = document.elementFromPoint(clientX, clientY)?.closest<HTMLElement>('[data-key]');
    setDrag({ ...drag, over: entry?.dataset['key'] ?? drag.key });
  }

  function drop() {
    if (drag && drag.over !== drag.key) onChange(move_column(layout, drag.key, drag.over));
    setDrag(null);
  }

  function dragState(key: string) {
    if (key === drag?.key) return 'is-dragged';
    if (key !== drag?.over) return undefined;
    return order.indexOf(key) > order.indexOf(drag.key) ? 'is-drop-after' : 'is-drop-before';
  }

  return (
    <ul className="column-settings" onPointerMove={track} onPointerUp={drop} onPointerCancel={drop}>
      <li className="column-settings__entry column-settings__entry--fixed">
        <label className="column-tool__choice">
          <input type="checkbox" checked disabled />
          操作
        </label>
      </li>
      {visible_columns(columns, { order, hidden: [] }).map((column) => (
        <li
          key={column.key}
          className={classes('column-settings__entry', dragState(column.key))}
          data-key={column.key}
        >
          <span
            className="column-settings__grip"
            title="拖动调整顺序"
            onPointerDown={(event) => grab(event, column.key)}
          >
            <GripVertical size={14} />
          </span>
          <label className="column-tool__choice">
            <input
              type="checkbox"
              checked={!hidden.includes(column.key)}
              onChange={(event) => show(column, event.target.checked)}
            />
            {column.label}
          </label>
        </li>
      ))}
    </ul>
  );
}
