import { type ComponentProps, type MouseEvent, useRef, useState } from 'react';
import { createPortal } from 'react-dom';

import { classes } from '../lib/classes';
import { clamp } from '../lib/numbers';
import './Popover.css';
import { useDismiss } from './useDismiss';

/** The least distance from the window's edge. */
export const EDGE = 8;
/** Between a popover and the button that opened it. */
export const GAP = 4;

interface Props extends ComponentProps<'div'> {
  opener: HTMLElement;
  width: number;
  /** The edge that it shares with its opener. */
  align?: 'left' | 'right';
  /** The room that it needs, for which it moves up. */
  height?: number;
  onClose: () => void;
}

/** Floats under its opener, where no dialog or scrolling box can clip it. */
export function Popover({ opener, width, align = 'right', height = 0, onClose, ...box }: Props) {
  const ref = useRef<HTMLDivElement>(null);
  useDismiss(ref, opener, onClose);
  const [style] = useState(() => {
    const { left, right, bottom } = opener.getBoundingClientRect();
    return {
      width,
      left: clamp(align === 'left' ? left : right - width, EDGE, innerWidth - width - EDGE),
      top: Math.min(bottom + GAP, innerHeight - height),
    };
  });

  return createPortal(
    <div {...box} ref={ref} className={classes('popover', box.className)} style={style} />,
    document.body,
  );
}

/** The state of a button that opens and closes something; `opener` is that button while it is open. */
export function useOpener() {
  const [opener, setOpener] = useState<HTMLElement | null>(null);
  return {
    opener,
    close: () => setOpener(null),
    buttonProps: {
      'aria-expanded': opener !== null,
      onClick: (event: MouseEvent<HTMLElement>) => setOpener(opener ? null : event.currentTarget),
    },
  };
}
