import type { UpdateCheckResult } from '../api/update';
import { time_text } from '../lib/dates';
import { NONE } from '../lib/sets';

export type Module = 'home' | 'todo' | 'clients' | 'cache';

export type ToastKind = 'info' | 'success' | 'error';

export interface Toast {
  id: string;
  message: string;
  kind: ToastKind;
  /** Set while it fades out. */
  leaving: boolean;
}

const CLOSED = {
  cartOpen: false,
  historyOpen: false,
  csOpen: false,
  collectUiOpen: false,
  changelogOpen: false,
  dataManageOpen: false,
  updateDownloadOpen: false,
  loginGateOpen: false,
};

/** The dialogs that can lie over any page, by their flags. */
export type GlobalDialog = keyof typeof CLOSED;

export interface Facts extends Record<GlobalDialog, boolean> {
  module: Module;
  authLoggedIn: boolean;
  authName: string;
  authEmpNo: string;
  /** While the agent is signing in to the portal: the module to show afterwards. */
  loginReturn: Module | null;
  /** Each change starts a collection. */
  collectRequestId: number;
  /** Each change makes the collect page read its list again. */
  cacheRefreshKey: number;
  /** The collect page's ticked rows, which opening the cart adds to it. */
  cacheSelectedIds: ReadonlySet<string>;
  cartCount: number;
  useMock: boolean;
  logs: readonly string[];
  /** One at most. */
  toasts: readonly Toast[];
  layoutDragging: boolean;
  /** The last check's answer, when it found a new version. */
  updateInfo: UpdateCheckResult | null;
}

export interface AppState extends Facts {
  forceUpdateRequired: boolean;
  dialogOpen: boolean;
  /** The portal view is a native one, and would cover whatever the page draws in its place. */
  bizEmbedBlocked: boolean;
  homeShown: boolean;
}

export function derive_state(facts: Facts): AppState {
  const forceUpdateRequired = facts.updateInfo?.forceUpdate ?? false;
  const dialogOpen = (Object.keys(CLOSED) as GlobalDialog[]).some((flag) => facts[flag]);
  return {
    ...facts,
    forceUpdateRequired,
    dialogOpen,
    bizEmbedBlocked: dialogOpen || facts.layoutDragging || forceUpdateRequired,
    homeShown: !forceUpdateRequired && (facts.module === 'home' || facts.loginReturn !== null),
  };
}

export const log_line = (message: string) => `[${time_text()}] ${message}`;

export const initial_state = () =>
  derive_state({
    ...CLOSED,
    module: 'cache',
    authLoggedIn: false,
    authName: '',
    authEmpNo: '',
    loginReturn: null,
    collectRequestId: 0,
    cacheRefreshKey: 0,
    cacheSelectedIds: NONE,
    cartCount: 0,
    useMock: false,
    logs: [log_line('Ostrel UI 就绪')],
    toasts: [],
    layoutDragging: false,
    updateInfo: null,
  });
