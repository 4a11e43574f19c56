import type { LucideIcon } from 'lucide-react';
import type { ComponentProps } from 'react';

import { classes } from '../lib/classes';
import './IconButton.css';

interface Props extends ComponentProps<'button'> {
  /** Its accessible name and, unless `title` says otherwise, its tooltip. */
  label: string;
  icon: LucideIcon;
  iconSize?: number;
}

export function IconButton({ label, icon: Icon, iconSize = 14, className, ...button }: Props) {
  return (
    <button
      type="button"
      className={classes('icon-button', className)}
      aria-label={label}
      title={label}
      {...button}
    >
      <Icon size={iconSize} />
    </button>
  );
}
