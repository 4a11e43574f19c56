import { get_use_mock, set_use_mock } from '../api/application';
import { db_add_cache_ids_to_cart, db_cart_count } from '../api/cart';
import { dict_sync_start } from '../api/dictionaries';
import { hide_biz_embed, shop_logout } from '../api/portal';
import { TOAST_CLEAR } from '../api/toastClear';
import { check_for_update_once, type UpdateCheckResult } from '../api/update';
import { close_window } from '../api/window';
import { ignore } from '../lib/ignore';
import { NONE } from '../lib/sets';
import { Store } from '../lib/store';
import { Timer } from '../lib/timer';
import { unique_id } from '../lib/uniqueId';
import {
  type AppState,
  derive_state,
  type Facts,
  type GlobalDialog,
  initial_state,
  log_line,
  type Module,
  type ToastKind,
} from './AppState';
import { cart_add_message } from './cartMessage';

/** The name of an agent whom the portal does not name. */
export const NAMELESS = '已登录';

const LOG_LINES = 200;
const TOAST_MS = 2000;
const TOAST_FADE_MS = 180;

/** What all pages share, and the operations on it. */
export class AppStore extends Store<AppState> {
  private readonly toastTimer = new Timer();
  private gateTarget: Module | null = null;
  private hasRefusedToClose = false;
  private readonly flushes = new Set<() => Promise<boolean>>();

  constructor() {
    super(initial_state());
  }

  /** Lasts until the returned function is called. */
  start(): () => void {
    get_use_mock().then((useMock) => this.set({ useMock }), ignore);
    dict_sync_start().catch(ignore);

    const clearToast = () => this.clearToast();
    window.addEventListener(TOAST_CLEAR, clearToast);
    const unwatch = this.watch('authLoggedIn', (signedIn) => {
      dict_sync_start().catch(ignore);
      if (signedIn) void this.refreshCartCount();
    });
    return () => {
      unwatch();
      window.removeEventListener(TOAST_CLEAR, clearToast);
      this.toastTimer.cancel();
    };
  }

  /** Every change passes here, so no dialog can forget to make the portal view give way. */
  protected override set(change: Partial<Facts>) {
    const hasRoom = (state: AppState) => state.homeShown && !state.bizEmbedBlocked;
    const next = derive_state({ ...this.state, ...change });
    if (hasRoom(this.state) && !hasRoom(next)) hide_biz_embed().catch(ignore);
    super.set(next);
  }

  // The log and the toast

  appendLog(message: string) {
    this.set({ logs: [...this.state.logs.slice(1 - LOG_LINES), log_line(message)] });
  }

  clearLogs() {
    this.set({ logs: [log_line('控制台已清空')] });
  }

  pushToast(message: string, kind: ToastKind = 'info') {
    const id = unique_id();
    this.set({ toasts: [{ id, message, kind, leaving: false }] });
    this.toastTimer.start(TOAST_MS, () => this.dismissToast(id));
  }

  dismissToast(id: string) {
    const toast = this.state.toasts.find((shown) => shown.id === id);
    if (!toast) return;
    this.set({ toasts: [{ ...toast, leaving: true }] });
    this.toastTimer.start(TOAST_FADE_MS, () => this.clearToast());
  }

  private clearToast() {
    this.toastTimer.cancel();
    if (this.state.toasts.length > 0) this.set({ toasts: [] });
  }

  /** Shows the core's text, or `fallback` when that is empty. With `log`, the log gets it too. */
  reportFailure(error: unknown, { fallback = '', log = '' } = {}) {
    this.pushToast(String(error) || fallback, 'error');
    if (log) this.appendLog(log + String(error));
  }

  // Pages and dialogs

  setModule(module: Module) {
    this.clearToast();
    this.set({ module, loginReturn: null });
  }

  setOpen(dialog: GlobalDialog, open: boolean) {
    if (open) this.clearToast();
    this.set({ [dialog]: open });
  }

  setLayoutDragging(layoutDragging: boolean) {
    this.set({ layoutDragging });
  }

  /** Has `flush` write its edits before the window closes, until the returned function is called. */
  beforeClose(flush: () => Promise<boolean>): () => void {
    this.flushes.add(flush);
    return () => void this.flushes.delete(flush);
  }

  /** An edit that cannot be written keeps the window open the first time, so that its toast is seen. */
  async closeWindow() {
    (document.activeElement as HTMLElement | null)?.blur(); // an editor commits when it is left
    const written = await Promise.all([...this.flushes].map((flush) => flush()));
    if (written.every(Boolean) || this.hasRefusedToClose) await close_window();
    this.hasRefusedToClose = true;
  }

  // Signing in

  setAuthLoggedIn(name: string, empNo: string) {
    this.set({ authLoggedIn: true, authName: name || NAMELESS, authEmpNo: empNo || '—' });
  }

  clearAuth({ keepPage = false } = {}) {
    if (!keepPage) this.setModule('cache');
    this.set({
      authLoggedIn: false,
      authName: '',
      authEmpNo: '',
      cartCount: 0,
      cacheSelectedIds: NONE,
    });
    shop_logout().catch(ignore);
  }

  startLogin(module: Module) {
    if (this.state.forceUpdateRequired) return;
    this.clearToast();
    this.set({ module, loginReturn: module });
  }

  finishLogin() {
    this.set({ loginReturn: null });
  }

  showLoginGate(target: Module | null = null) {
    this.gateTarget = target;
    this.setOpen('loginGateOpen', true);
  }

  dismissLoginGate() {
    this.setOpen('loginGateOpen', false);
    if (this.gateTarget) this.startLogin(this.gateTarget);
    this.gateTarget = null;
  }

  async setUseMockValue(useMock: boolean) {
    await set_use_mock(useMock);
    this.set({ useMock });
    this.appendLog(`Mock 模式: ${useMock ? '开' : '关'}`);
  }

  // The collected customers and the cart

  requestCollect() {
    this.setModule('cache');
    this.set({ collectRequestId: this.state.collectRequestId + 1 });
  }

  bumpCacheRefresh() {
    this.set({ cacheRefreshKey: this.state.cacheRefreshKey + 1 });
  }

  setCacheSelectedIds(cacheSelectedIds: ReadonlySet<string>) {
    this.set({ cacheSelectedIds });
  }

  async refreshCartCount() {
    try {
      this.set({ cartCount: await db_cart_count() });
    } catch (error) {
      this.appendLog(`购物车计数失败: ${String(error)}`);
    }
  }

  /** Tells the agent what came of it, and says whether it worked. */
  async addToCart(ids: string[], logPrefix = ''): Promise<boolean> {
    try {
      const [message, kind] = cart_add_message(await db_add_cache_ids_to_cart(ids));
      this.setCacheSelectedIds(NONE);
      await this.refreshCartCount();
      this.pushToast(message, kind);
      this.appendLog(logPrefix + message);
      return true;
    } catch (error) {
      this.reportFailure(error);
      return false;
    }
  }

  async openCart(fromSelection = true) {
    if (this.state.cartOpen) return;
    if (!this.state.authLoggedIn) {
      this.showLoginGate();
      return;
    }
    const keys = fromSelection ? [...this.state.cacheSelectedIds] : [];
    this.setOpen('cartOpen', true);
    if (keys.length === 0) return;
    this.setCacheSelectedIds(NONE);
    await this.addToCart(keys.map((key) => key.replace(/^cid:/, '')));
  }

  // Updates

  async runUpdateCheck({ manual }: { manual: boolean }): Promise<UpdateCheckResult | null> {
    let result: UpdateCheckResult;
    try {
      result = await check_for_update_once();
    } catch (error) {
      this.appendLog(`检查更新失败: ${String(error)}`);
      if (manual) this.pushToast(`检查更新失败：${String(error)}`, 'error');
      return null;
    }
    const isNew = result.hasUpdate || result.forceUpdate;
    this.set({ updateInfo: isNew ? result : null });
    const text =
      result.message || (isNew ? `发现新版本 V${result.latestVersion}` : '当前已是最新版本');
    this.appendLog(text);
    if (result.forceUpdate) {
      this.gateTarget = null;
      this.set({ loginReturn: null, loginGateOpen: false });
    } else if (manual) {
      this.pushToast(text, isNew ? 'info' : 'success');
    }
    return result;
  }

  /** The dialog starts the download, once it listens. */
  openUpdateDownload() {
    if (this.state.updateInfo?.downloadUrl) this.setOpen('updateDownloadOpen', true);
    else this.pushToast('暂无可用的下载地址', 'error');
  }

  closeUpdateDownload() {
    this.setOpen('updateDownloadOpen', false);
  }
}
