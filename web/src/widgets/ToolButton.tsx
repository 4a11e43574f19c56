import type { LucideIcon } from 'lucide-react';
import type { ComponentProps } from 'react';

import { classes } from '../lib/classes';
import './ToolButton.css';

interface Props extends ComponentProps<'button'> {
  tone?: 'primary' | 'danger' | 'success';
  small?: boolean;
  pressed?: boolean;
  icon?: LucideIcon;
}

/** A button of a page's tool bar. */
export function ToolButton({ tone, small, pressed, icon: Icon, children, ...button }: Props) {
  const className = classes(
    'ost-tool-btn',
    tone && `ost-tool-btn--${tone}`,
    small && 'ost-tool-btn--sm',
    pressed && 'is-pressed',
  );
  return (
    <button type="button" className={className} {...button}>
      {Icon && <Icon size={small ? 14 : 16} />}
      {children}
    </button>
  );
}
