import { type PointerEvent, useState } from 'react';

import { classes } from '../../lib/classes';
import { on_keys } from '../../lib/keys';
import { clamp } from '../../lib/numbers';
import { read_stored, write_stored } from '../../lib/storage';
import { useApp } from '../../state/AppProvider';

const WIDTH_KEY = 'ost.sidebar.width';
const WIDTH = { least: 120, usual: 160, most: 320, step: 10 };

const allowed = (width: number) => clamp(Math.round(width), WIDTH.least, WIDTH.most);

export function stored_nav_width(): number {
  const width = Number(read_stored(WIDTH_KEY));
  return width > 0 ? allowed(width) : WIDTH.usual;
}

interface Props {
  width: number;
  onResize: (width: number) => void;
}

export function ResizeHandle({ width, onResize }: Props) {
  const app = useApp();
  // While dragging: the width less the pointer's position.
  const [offset, setOffset] = useState<number | null>(null);

  function commit(wanted: number) {
    onResize(allowed(wanted));
    write_stored(WIDTH_KEY, String(allowed(wanted)));
  }

  function press(event: PointerEvent) {
    if (event.button !== 0) return;
    // The capture also keeps the handle's cursor wherever the pointer goes.
    event.currentTarget.setPointerCapture(event.pointerId);
    setOffset(width - event.clientX);
    app.setLayoutDragging(true);
  }

  function release(event: PointerEvent) {
    if (offset === null) return;
    commit(event.type === 'pointerup' ? offset + event.clientX : width);
    setOffset(null);
    app.setLayoutDragging(false);
  }

  return (
    <div
      className={classes('nav-handle', offset !== null && 'is-resizing')}
      role="separator"
      aria-orientation="vertical"
      aria-label="拖动调整导航宽度"
      aria-valuemin={WIDTH.least}
      aria-valuemax={WIDTH.most}
      aria-valuenow={width}
      title="拖动调整导航宽度，双击恢复默认"
      tabIndex={0}
      onPointerDown={press}
      onPointerMove={(event) => offset !== null && onResize(allowed(offset + event.clientX))}
      onPointerUp={release}
      onPointerCancel={release}
      onDoubleClick={() => commit(WIDTH.usual)}
      onKeyDown={on_keys({
        ArrowLeft: () => commit(width - WIDTH.step),
        ArrowRight: () => commit(width + WIDTH.step),
      })}
    >
      <span className="nav-handle__grip" />
    </div>
  );
}
