import { core_event, invoke } from './bridge';

export interface BizEmbed {
  /** Empty for the portal's login page. */
  url: string;
  x: number;
  y: number;
  width: number;
  height: number;
  visible: boolean;
  navigate: boolean;
}

export interface BizPageSignals {
  hint: string;
  hintAt: number;
  href: string;
}

export interface BizLoginStatus {
  loggedIn: boolean;
  name: string;
  empNo: string;
  shopSynced: boolean;
  error: string;
}

export interface ShopSession {
  displayName: string;
  empNo: string;
  externalUid: string;
}

export const set_biz_embed = (embed: BizEmbed) => invoke('set_biz_embed', embed);
export const navigate_biz_embed = (url: string) => invoke('navigate_biz_embed', { url });
export const hide_biz_embed = () => invoke('hide_biz_embed');
export const get_biz_embed_url = () => invoke<string>('get_biz_embed_url');
export const poll_biz_page_signals = () => invoke<BizPageSignals>('poll_biz_page_signals');
export const probe_biz_login = () => invoke<BizLoginStatus>('probe_biz_login');
export const get_biz_cookie = () => invoke<string>('get_biz_cookie');
export const shop_demo_login = () => invoke<ShopSession>('shop_demo_login');
export const shop_logout = () => invoke('shop_logout');

export const on_biz_url_changed = core_event('biz-url-changed');
