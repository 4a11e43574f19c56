import { type ReactNode, useEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';

import { classes } from '../lib/classes';
import { is_composing } from '../lib/keys';
import { useWindowEvent } from '../lib/useWindowEvent';
import './Layer.css';

/** The stacking order; Layer.css has the numbers. */
export type Level =
  'dialog' | 'collect' | 'confirm' | 'success' | 'download' | 'gate' | 'forced' | 'above-forced';

export interface LayerProps {
  level: Level;
  /** The dialog's accessible name. */
  label: string;
  /** The dialog's own. */
  className: string;
  onBackdropClick?: () => void;
  onEscape?: () => void;
  children: ReactNode;
}

const FOCUSABLE =
  ':is(button, input, textarea):enabled:not([tabindex="-1"]), [tabindex="0"], iframe';

export const topmost_dialog = () => [...document.querySelectorAll('[aria-modal]')].at(-1);

/** Darkens the window and centres a modal dialog, which neither mouse nor Tab can leave. */
export function Layer({
  level,
  label,
  className,
  onBackdropClick,
  onEscape,
  children,
}: LayerProps) {
  const dialog = useRef<HTMLDivElement>(null);
  const pressedBackdrop = useRef(false);
  const [opener] = useState(() => document.activeElement as HTMLElement | null);

  useEffect(() => {
    if (!dialog.current?.contains(document.activeElement)) dialog.current?.focus();
    return () => opener?.focus({ preventScroll: true });
  }, [opener]);

  useWindowEvent('keydown', (event) => {
    const topmost = topmost_dialog();
    if (topmost !== dialog.current || event.defaultPrevented || is_composing(event)) return;
    if (event.key === 'Escape') onEscape?.();
    if (event.key === 'Tab') keep_focus_inside(topmost, event);
  });

  return createPortal(
    <div
      className={classes('layer', `layer--${level}`)}
      // A selection that is dragged out of the dialog ends with a click here too.
      onMouseDown={(event) => (pressedBackdrop.current = event.target === event.currentTarget)}
      onClick={(event) => {
        if (event.target === event.currentTarget && pressedBackdrop.current) onBackdropClick?.();
      }}
    >
      <div
        ref={dialog}
        className={classes('layer__dialog', className)}
        role="dialog"
        aria-modal
        aria-label={label}
        tabIndex={-1}
      >
        {children}
      </div>
    </div>,
    document.body,
  );
}

function keep_focus_inside(dialog: Element, event: KeyboardEvent) {
  const stops = [...dialog.querySelectorAll<HTMLElement>(FOCUSABLE)];
  if (event.shiftKey) stops.reverse();
  const focused = document.activeElement;
  if (focused === stops.at(-1) || focused === dialog || !dialog.contains(focused)) {
    event.preventDefault();
    stops[0]?.focus();
  }
}
