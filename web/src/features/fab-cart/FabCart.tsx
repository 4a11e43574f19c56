import { ShoppingCart } from 'lucide-react';
import { type PointerEvent, useEffect, useState } from 'react';

import type { FabCartPos } from '../../api/application';
import { classes } from '../../lib/classes';
import { useStore } from '../../lib/store';
import { useWindowEvent } from '../../lib/useWindowEvent';
import { useApp, useAppChange, useAppState } from '../../state/AppProvider';
import './FabCart.css';
import { FabPosition } from './FabPosition';

const DRAG_THRESHOLD = 6;

interface Drag {
  pointerId: number;
  start: FabCartPos;
  origin: FabCartPos;
  moved: boolean;
}

export function FabCart() {
  const app = useApp();
  const count = useAppState('cartCount');
  const onCollectPage = useAppState('module') === 'cache';
  const covered = useAppState('dialogOpen');
  const [position] = useState(() => new FabPosition(() => app.state.module === 'home'));
  const { x, y } = useStore(position);
  const [drag, setDrag] = useState<Drag | null>(null);

  useEffect(() => void position.restore(), [position]);
  useWindowEvent('resize', () => position.followWindow());
  useAppChange('module', () => position.followModule());

  function press({ button, pointerId, clientX, clientY, currentTarget }: PointerEvent) {
    if (button !== 0) return;
    currentTarget.setPointerCapture(pointerId);
    setDrag({ pointerId, start: { x: clientX, y: clientY }, origin: { x, y }, moved: false });
  }

  function move({ pointerId, clientX, clientY }: PointerEvent) {
    if (drag?.pointerId !== pointerId) return;
    const [dx, dy] = [clientX - drag.start.x, clientY - drag.start.y];
    if (!drag.moved && Math.hypot(dx, dy) < DRAG_THRESHOLD) return;
    setDrag({ ...drag, moved: true });
    position.moveTo({ x: drag.origin.x + dx, y: drag.origin.y + dy });
  }

  function release({ pointerId }: PointerEvent) {
    if (drag?.pointerId !== pointerId) return;
    setDrag(null);
    if (drag.moved) position.commit();
    else void app.openCart();
  }

  return (
    <button
      type="button"
      className={classes('fab-cart', drag !== null && 'is-dragging')}
      style={{ left: x, top: y }}
      hidden={!onCollectPage || covered}
      title="购物车（可拖拽，位置会记住）"
      aria-label="购物车"
      onPointerDown={press}
      onPointerMove={move}
      onPointerUp={release}
      onPointerCancel={release}
      // A click without a count comes from the keyboard.
      onClick={({ detail }) => detail === 0 && void app.openCart()}
    >
      <ShoppingCart size={22} />
      {count > 0 && (
        <span className={classes('fab-cart__badge', count > 99 && 'fab-cart__badge--many')}>
          {count > 99 ? '99+' : count}
        </span>
      )}
    </button>
  );
}
