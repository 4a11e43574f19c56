import type { LucideIcon } from 'lucide-react';
import type { ComponentProps } from 'react';

import { classes } from '../lib/classes';
import './ActionButton.css';

interface Props extends ComponentProps<'button'> {
  variant?: 'primary' | 'secondary' | 'success' | 'danger' | 'ghost';
  icon?: LucideIcon;
}

export function ActionButton({ variant = 'secondary', icon: Icon, children, ...button }: Props) {
  return (
    <button
      type="button"
      {...button}
      className={classes('action-button', `action-button--${variant}`, button.className)}
    >
      {Icon && <Icon size={14} />}
      {children}
    </button>
  );
}
