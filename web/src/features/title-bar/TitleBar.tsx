import { Copy, Menu, Minus, Square, X } from 'lucide-react';
import { useRef } from 'react';

import type { AppInfo } from '../../api/application';
import { in_shell } from '../../api/bridge';
import { maximize_window, minimize_window, unmaximize_window } from '../../api/window';
import { useApp } from '../../state/AppProvider';
import { IconButton } from '../../widgets/IconButton';
import { useOpener } from '../../widgets/Popover';
import { useDismiss } from '../../widgets/useDismiss';
import './TitleBar.css';

export function TitleBar({ info, maximized }: { info: AppInfo; maximized: boolean }) {
  return (
    <header className="title-bar">
      <div className="title-bar__brand" data-drag-region>
        <img className="title-bar__mark" src="/icon-256.png" alt="" />
        {info.name}
      </div>
      {in_shell() ? (
        <WindowButtons maximized={maximized} />
      ) : (
        <span className="title-bar__version">v{info.version}</span>
      )}
    </header>
  );
}

function WindowButtons({ maximized }: { maximized: boolean }) {
  const app = useApp();
  const menu = useOpener();
  const look = { className: 'title-bar__button', iconSize: 16 };
  return (
    <>
      <IconButton {...look} {...menu.buttonProps} label="菜单" icon={Menu} aria-haspopup="menu" />
      {menu.opener && <TitleMenu opener={menu.opener} onClose={menu.close} />}
      <IconButton {...look} label="最小化" icon={Minus} onClick={() => void minimize_window()} />
      <IconButton
        {...look}
        label={maximized ? '还原' : '最大化'}
        icon={maximized ? Copy : Square}
        onClick={() => void (maximized ? unmaximize_window() : maximize_window())}
      />
      <IconButton
        {...look}
        className="title-bar__button title-bar__button--danger"
        label="关闭"
        icon={X}
        onClick={() => void app.closeWindow()}
      />
    </>
  );
}

function TitleMenu({ opener, onClose }: { opener: HTMLElement; onClose: () => void }) {
  const app = useApp();
  const menu = useRef<HTMLDivElement>(null);
  useDismiss(menu, opener, onClose);

  const item = (label: string, action: () => unknown) => (
    <button type="button" className="title-menu__item" role="menuitem" onClick={action}>
      {label}
    </button>
  );
  return (
    <div ref={menu} className="title-menu" role="menu" onClick={onClose}>
      {item('检查更新', () => app.runUpdateCheck({ manual: true }))}
      {item('联系客服', () => app.setOpen('csOpen', true))}
      <hr className="title-menu__separator" />
      {item('数据管理', () => app.setOpen('dataManageOpen', true))}
    </div>
  );
}
