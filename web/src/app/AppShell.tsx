import { type ComponentType, useEffect } from 'react';

import { type AppInfo, get_app_info } from '../api/application';
import { in_shell } from '../api/bridge';
import type { DataCleanProgress } from '../api/dataManage';
import { useAnswer } from '../api/useAnswer';
import { useCoreEvent } from '../api/useCoreEvent';
import { is_window_maximized, on_close_requested, on_window_resized } from '../api/window';
import { CartDialog } from '../features/cart/CartDialog';
import { ClientsPage } from '../features/clients/ClientsPage';
import { CollectPage } from '../features/collect/CollectPage';
import { CollectHistoryDialog } from '../features/collect-history/CollectHistoryDialog';
import { CollectRunner } from '../features/collect-runner/CollectRunner';
import { DataManageDialog } from '../features/data-manage/DataManageDialog';
import { FabCart } from '../features/fab-cart/FabCart';
import { HomePage } from '../features/home/HomePage';
import { ChangelogDialog, CustomerServiceDialog } from '../features/service-pages/dialogs';
import { SideNav } from '../features/side-nav/SideNav';
import { TitleBar } from '../features/title-bar/TitleBar';
import { TodoTablePage } from '../features/todo-table/TodoTablePage';
import { ForceUpdateOverlay } from '../features/update/ForceUpdateOverlay';
import { UpdateDownloadDialog } from '../features/update/UpdateDownloadDialog';
import { classes } from '../lib/classes';
import { useRound } from '../lib/useRound';
import { useApp, useAppState } from '../state/AppProvider';
import type { Module } from '../state/AppState';
import './AppShell.css';
import { LoginGateDialog } from './LoginGateDialog';
import { ToastStack } from './ToastStack';

const FALLBACK_INFO: AppInfo = { name: 'Ostrel', version: '1.2.2', stage: 'S6' };

const PAGES: Record<Exclude<Module, 'home'>, ComponentType> = {
  todo: TodoTablePage,
  clients: ClientsPage,
  cache: CollectPage,
};

export function AppShell() {
  const app = useApp();
  const info = useAnswer(get_app_info).answer ?? FALLBACK_INFO;
  const { answer: maximized = false, reload: readMaximized } = useAnswer(is_window_maximized);
  useCoreEvent(on_window_resized, readMaximized);
  const [remounts, remount] = useRound();
  useCoreEvent(on_close_requested, () => void app.closeWindow());
  useStartUp();

  function onCleaned({ ok, clearLogs, touched }: DataCleanProgress) {
    if (ok && clearLogs) app.clearLogs();
    if (touched.length === 0) return;
    void app.refreshCartCount();
    remount();
  }

  return (
    <div className={classes('shell', in_shell() && !maximized && 'is-framed')}>
      <TitleBar info={info} maximized={maximized} />
      <div className="shell__workspace">
        <SideNav />
        <div className="shell__column">
          <MainPane key={remounts} />
          <section className="shell__version" aria-label="版本信息">
            {`${info.name} - V${info.version}`}
          </section>
        </div>
      </div>
      <FabCart />
      <CollectRunner />
      <ForceUpdateOverlay />
      <LoginGateDialog />
      <ToastStack />
      <CartDialog />
      <CollectHistoryDialog />
      <CustomerServiceDialog />
      <DataManageDialog onCleaned={onCleaned} />
      <ChangelogDialog />
      <UpdateDownloadDialog />
    </div>
  );
}

function MainPane() {
  const module = useAppState('module');
  const homeShown = useAppState('homeShown');
  const Page = module === 'home' ? undefined : PAGES[module];
  return <main className="ost-page">{homeShown ? <HomePage /> : Page && <Page />}</main>;
}

/** The update check comes first, because a forced update rules out signing in. */
function useStartUp() {
  const app = useApp();
  useEffect(() => {
    if (!in_shell()) return undefined;
    let shown = true;
    void app.runUpdateCheck({ manual: false }).then(() => {
      // During a slow check the agent may have gone to work on another page.
      const { authLoggedIn, module } = app.state;
      if (shown && !authLoggedIn && module === 'cache') app.startLogin('cache');
    });
    return () => void (shown = false);
  }, [app]);
}
