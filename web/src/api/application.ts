import { invoke } from './bridge';

export interface AppInfo {
  name: string;
  version: string;
  stage: string;
}

export interface EnvConfig {
  showLocalDebug: boolean;
  customerServiceUrl: string;
  h5BaseUrl: string;
  changelogUrl: string;
}

export interface FabCartPos {
  x: number;
  y: number;
}

export const get_app_info = () => invoke<AppInfo>('get_app_info');
export const get_env_config = () => invoke<EnvConfig>('get_env_config');
export const get_use_mock = () => invoke<boolean>('get_use_mock');
export const set_use_mock = (value: boolean) => invoke('set_use_mock', { value });
export const ui_load_fab_cart_pos = () => invoke<FabCartPos | null>('ui_load_fab_cart_pos');
export const ui_save_fab_cart_pos = (x: number, y: number) =>
  invoke('ui_save_fab_cart_pos', { x, y });
