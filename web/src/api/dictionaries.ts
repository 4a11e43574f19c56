import { core_event, invoke } from './bridge';

export interface DictOption {
  code: string;
  label: string;
}

/** By dictionary type. */
export type Dictionaries = Partial<Record<string, DictOption[]>>;

export interface FilterItem {
  label: string;
  value: string;
  searchTypeNo?: string;
  paramsCode?: string;
}

export interface FilterItemSet {
  items: Partial<Record<string, FilterItem[]>>;
}

export const ensure_filter_items = () => invoke<FilterItemSet>('ensure_filter_items');
export const dict_list = () => invoke<Dictionaries>('dict_list');
/** The dictionaries of the to-dos. */
export const shop_fetch_dicts = () => invoke<Dictionaries>('shop_fetch_dicts');
export const dict_sync_start = () => invoke('dict_sync_start');

export const on_dict_updated = core_event('dict-updated');
