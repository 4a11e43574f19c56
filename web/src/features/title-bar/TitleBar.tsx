import { Copy, type LucideIcon, Minus, Square, X } from 'lucide-react';

import { appWindow } from '../../api/window';
import './TitleBar.css';
import { useMaximized } from './useMaximized';

export function TitleBar() {
  const maximized = useMaximized();

  return (
    <header className="title-bar">
      <div className="title-bar__brand" data-drag-region>
        <img className="title-bar__mark" src="/icon-256.png" alt="" />
        Ostrel
      </div>
      <WindowButton label="最小化" icon={Minus} action={appWindow.minimize} />
      <WindowButton
        label={maximized ? '还原' : '最大化'}
        icon={maximized ? Copy : Square}
        action={maximized ? appWindow.unmaximize : appWindow.maximize}
      />
      <WindowButton label="关闭" icon={X} action={appWindow.close} danger />
    </header>
  );
}

interface WindowButtonProps {
  label: string;
  icon: LucideIcon;
  action: () => Promise<unknown>;
  danger?: boolean;
}

function WindowButton({ label, icon: Icon, action, danger }: WindowButtonProps) {
  return (
    <button
      type="button"
      className={danger ? 'title-bar__button title-bar__button--danger' : 'title-bar__button'}
      aria-label={label}
      title={label}
      onClick={() => void action()}
    >
      <Icon size={16} />
    </button>
  );
}
