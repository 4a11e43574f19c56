import { clamp } from '../../lib/numbers';
import { EDGE, GAP } from '../Popover';

type Box = Pick<DOMRect, 'left' | 'top' | 'bottom' | 'width'>;

export interface ListPlace {
  left: number;
  top?: number;
  bottom?: number;
  minWidth: number;
  maxHeight: number;
}

/** Where the list of a select goes. `listWidth` is what its options need. */
export function place_list(
  trigger: Box,
  listWidth: number,
  size: 'md' | 'sm',
  view: { innerWidth: number; innerHeight: number },
): ListPlace {
  const below = view.innerHeight - trigger.bottom;
  const upwards = below < 180 && trigger.top > below;
  const minWidth = Math.max(trigger.width, size === 'sm' ? 112 : 96);
  const rightmost = view.innerWidth - EDGE - Math.max(listWidth, minWidth);
  return {
    left: trigger.left > rightmost ? Math.max(EDGE, rightmost) : trigger.left,
    ...(upwards ? { bottom: view.innerHeight - trigger.top + GAP } : { top: trigger.bottom + GAP }),
    minWidth,
    maxHeight: clamp((upwards ? trigger.top : below) - 12, 120, 240),
  };
}
