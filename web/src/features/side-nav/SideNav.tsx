import {
  Database,
  House,
  ListTodo,
  type LucideIcon,
  PanelLeftClose,
  PanelLeftOpen,
  Users,
} from 'lucide-react';
import { useState } from 'react';

import { classes } from '../../lib/classes';
import { read_stored, write_stored } from '../../lib/storage';
import { useApp, useAppState } from '../../state/AppProvider';
import type { Module } from '../../state/AppState';
import { IconButton } from '../../widgets/IconButton';
import { AccountBlock } from './AccountBlock';
import { ResizeHandle, stored_nav_width } from './ResizeHandle';
import './SideNav.css';

const COLLAPSED_KEY = 'ost.sidebar.collapsed';

const ITEMS: [Module, string, LucideIcon][] = [
  ['home', '主页', House],
  ['todo', '待办事项', ListTodo],
  ['clients', '客户资料', Users],
  ['cache', '采集数据', Database],
];

export function SideNav() {
  const app = useApp();
  const current = useAppState('module');
  const dragging = useAppState('layoutDragging');
  const [collapsed, setCollapsed] = useState(() => read_stored(COLLAPSED_KEY) === '1');
  const [width, setWidth] = useState(stored_nav_width);

  function choose(module: Module) {
    const { loginReturn, authLoggedIn } = app.state;
    const isThere = loginReturn ? loginReturn === module && module !== 'home' : module === current;
    if (isThere) return;
    if (module === 'cache' && !authLoggedIn) app.showLoginGate(module);
    else app.setModule(module);
  }

  function toggle() {
    setCollapsed(!collapsed);
    write_stored(COLLAPSED_KEY, collapsed ? '0' : '1');
  }

  return (
    <>
      <nav
        className={classes('side-nav', collapsed && 'is-collapsed', dragging && 'is-resizing')}
        style={collapsed ? undefined : { width }}
        aria-label="主导航"
      >
        <div className="side-nav__items">
          {ITEMS.map(([module, label, Icon]) => (
            <button
              key={module}
              type="button"
              className="side-nav__item"
              title={label}
              aria-current={module === current ? 'page' : undefined}
              onClick={() => choose(module)}
            >
              <Icon size={18} />
              <span className="side-nav__label ost-ellipsis">{label}</span>
            </button>
          ))}
        </div>
        <AccountBlock />
        <footer className="side-nav__foot">
          <IconButton
            className="side-nav__toggle"
            label={collapsed ? '展开导航' : '收起导航'}
            icon={collapsed ? PanelLeftOpen : PanelLeftClose}
            iconSize={18}
            onClick={toggle}
          />
        </footer>
      </nav>
      {collapsed ? (
        <div className="nav-handle is-static" />
      ) : (
        <ResizeHandle width={width} onResize={setWidth} />
      )}
    </>
  );
}
