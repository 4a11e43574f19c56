import { ChevronDown } from 'lucide-react';
import { type ReactNode, useState } from 'react';

import './CollapsiblePanel.css';

interface Props {
  title: string;
  badge?: string;
  actions?: ReactNode;
  level?: 'main' | 'sub';
  children: ReactNode;
}

export function CollapsiblePanel({ title, badge, actions, level = 'main', children }: Props) {
  const [open, setOpen] = useState(true);
  return (
    <section className={`panel panel--${level}`} aria-label={title}>
      <header className="panel__head">
        <button
          type="button"
          className="panel__toggle"
          aria-expanded={open}
          onClick={() => setOpen(!open)}
        >
          <ChevronDown className="panel__chevron" size={16} />
          <b className="panel__title">{title}</b>
          {badge && <span className="ost-note">{badge}</span>}
        </button>
        {actions}
      </header>
      {open && <div className="panel__body">{children}</div>}
    </section>
  );
}
