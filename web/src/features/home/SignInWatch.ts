import { db_cache_count } from '../../api/collect';
import {
  type BizLoginStatus,
  type BizPageSignals,
  get_biz_cookie,
  get_biz_embed_url,
  navigate_biz_embed,
  on_biz_url_changed,
  poll_biz_page_signals,
  probe_biz_login,
  shop_demo_login,
} from '../../api/portal';
import { ignore } from '../../lib/ignore';
import { Store } from '../../lib/store';
import { Timer } from '../../lib/timer';
import type { AppStore } from '../../state/AppStore';
import { topmost_dialog } from '../../widgets/Layer';
import { EmbedPlacement } from './EmbedPlacement';
import { is_login_address, PROBE_MS, ProbeSchedule } from './ProbeSchedule';

const POLL_MS = 1200;
const SIGNAL_SETTLE_MS = 2000;
const SUCCESS_MS = 2000;

interface State {
  /** Empty stands for the default login page, until the core has said where that is. */
  address: string;
  greeting: 'welcome' | 'success' | null;
}

/** The view outlives the page, and stays where it was. */
let lastAddress = '';

/** Shows the portal while the agent signs in, and notices when a session begins or ends. */
export class SignInWatch extends Store<State> {
  /** Set while the page is shown. */
  private placeholder: Element | null = null;
  private lastSignalAt = 0;
  private readonly signalTimer = new Timer();
  private readonly successTimer = new Timer();
  private readonly probes = new ProbeSchedule(
    () => this.probe(),
    () => this.usualProbeDelay(),
  );
  private readonly embed = new EmbedPlacement({
    placeholder: () => (this.isViewHidden() ? null : this.placeholder),
    address: () => this.state.address,
    onFailure: (text) => this.app.appendLog(`内嵌业务页失败: ${text}`),
  });

  constructor(private readonly app: AppStore) {
    super({ address: lastAddress, greeting: null });
  }

  /** Lasts until the returned function is called. */
  start(placeholder: Element): () => void {
    this.placeholder = placeholder;
    this.followSignIn();
    this.followSampleMode();

    const place = () => this.embed.place_biz_embed();
    const resizes = new ResizeObserver(place);
    resizes.observe(placeholder);
    const polling = setInterval(() => this.poll(), POLL_MS);
    const subscriptions = [
      on_biz_url_changed((address) => this.takeAddress(address)).stop,
      this.app.watch('loginReturn', () => this.followSignIn()),
      this.app.watch('useMock', () => this.followSampleMode()),
      this.app.watch('bizEmbedBlocked', place),
      this.watch('greeting', place),
    ];
    return () => {
      this.placeholder = null;
      lastAddress = this.state.address;
      for (const stop of subscriptions) stop();
      resizes.disconnect();
      clearInterval(polling);
      this.probes.stop();
      this.signalTimer.cancel();
      this.successTimer.cancel();
      place();
    };
  }

  async refresh() {
    try {
      await navigate_biz_embed(this.state.address);
      this.app.appendLog('刷新业务页');
      this.probes.schedule_login_probe(PROBE_MS.soon);
    } catch (error) {
      this.app.reportFailure(error);
    }
  }

  async demoSignIn() {
    if (!this.app.state.useMock) return;
    this.app.appendLog('正在用演示身份换取商城会话…');
    try {
      const session = await shop_demo_login();
      const name = session.displayName || '演示用户';
      const empNo = session.empNo || session.externalUid || 'DEMO';
      this.app.setAuthLoggedIn(name, empNo);
      this.app.appendLog(`模拟登录成功：${name} / ${empNo}`);
      await this.greet();
    } catch (error) {
      this.app.reportFailure(error, { fallback: '模拟登录失败', log: '模拟登录失败：' });
    }
  }

  closeGreeting() {
    this.successTimer.cancel();
    this.set({ greeting: null });
  }

  private get signedIn() {
    return this.app.state.authLoggedIn;
  }

  private isViewHidden() {
    const { bizEmbedBlocked, loginReturn } = this.app.state;
    return bizEmbedBlocked || loginReturn === null || this.state.greeting !== null;
  }

  private followSignIn() {
    const begins = this.app.state.loginReturn !== null && !this.signedIn;
    if (begins) {
      this.set({ address: '' });
      this.probes.schedule_login_probe(PROBE_MS.soon);
    }
    this.embed.place_biz_embed(begins);
  }

  private followSampleMode() {
    if (this.app.state.useMock) {
      this.app.appendLog('模拟调试模式：已禁用 AMS 登录定时探测');
      this.probes.stop();
    } else {
      this.app.appendLog('登录检测已启动（3 秒后首次检测）');
      this.probes.start();
    }
  }

  // What the view tells of itself

  private poll() {
    get_biz_embed_url().then((address) => this.takeAddress(address), ignore);
    poll_biz_page_signals().then((signals) => this.takeSignals(signals), ignore);
  }

  private takeAddress(candidate: unknown) {
    const address = typeof candidate === 'string' ? candidate.trim() : '';
    const previous = this.state.address;
    if (!this.placeholder || address === previous || !/^https?:\/\//i.test(address)) return;
    this.set({ address });

    // Learning where the default login page is does not mean that the view has moved.
    if (is_login_address(address) && (this.signedIn || previous === '')) return;
    this.probes.schedule_login_probe(this.signedIn ? PROBE_MS.signedIn : PROBE_MS.soon);
  }

  private takeSignals({ hint, hintAt, href }: BizPageSignals) {
    this.takeAddress(href);
    const isNew = hintAt === 0 || hintAt > this.lastSignalAt;
    if (!this.placeholder || !hint || this.signedIn || !isNew) return;
    this.lastSignalAt = hintAt || Date.now();
    this.app.appendLog(`页面登录信号：${hint}，合并后探测…`);
    this.signalTimer.start(SIGNAL_SETTLE_MS, () => {
      if (!this.signedIn) this.probes.schedule_login_probe(PROBE_MS.soon);
    });
  }

  // What the portal tells of the agent

  private usualProbeDelay() {
    if (this.signedIn) return PROBE_MS.signedIn;
    return is_login_address(this.state.address) ? PROBE_MS.onLoginPage : PROBE_MS.elsewhere;
  }

  /** Its answer counts even after the page is left, since the core has acted on it. */
  private async probe() {
    try {
      const status = await probe_biz_login();
      if (status.loggedIn) {
        this.recordAgent(status);
      } else if (this.signedIn) {
        // The core keeps the cookie when the portal has not said no, but only could not be asked.
        if (await get_biz_cookie()) this.app.appendLog(`登录检测失败：${status.error}`);
        else this.loseAgent();
      }
    } catch (error) {
      this.app.appendLog(`登录检测失败：${String(error)}`);
    }
  }

  private loseAgent() {
    // Another page, or a dialog over the board, may hold edits that a change of page would drop.
    const isAtWork = !this.placeholder || (!this.state.greeting && topmost_dialog() !== undefined);
    this.app.appendLog('业务登录已失效，请重新扫码');
    this.closeGreeting();
    this.app.clearAuth({ keepPage: isAtWork });
  }

  private recordAgent({ name, empNo, shopSynced, error }: BizLoginStatus) {
    const before = this.app.state;
    this.app.setAuthLoggedIn(name, empNo);
    const { authName, authEmpNo } = this.app.state;
    if (authName !== before.authName || authEmpNo !== before.authEmpNo) {
      this.app.appendLog(`业务已登录：${authName} / ${authEmpNo}`);
      if (shopSynced) this.app.appendLog('商城会话已同步');
      else if (error) this.app.appendLog(`商城同步失败：${error}`);
    }
    if (!before.authLoggedIn) void this.greet();
  }

  private async greet() {
    if (this.app.state.loginReturn !== 'cache') {
      this.app.finishLogin();
      this.app.pushToast('登录成功', 'success');
      return;
    }
    const collected = await db_cache_count().catch(() => 0);
    if (!this.placeholder) return;
    this.set({ greeting: collected > 0 ? 'success' : 'welcome' });
    if (collected > 0) this.successTimer.start(SUCCESS_MS, () => this.app.setModule('cache'));
  }
}
