import { core_event, invoke } from './bridge';

export interface CartItem {
  clientMainId: string;
  clientName: string;
  clientSex: string;
  birthday: string;
  age: string;
  phone: string;
  income: string;
  effectiveDate: string;
  premium: string;
  coverage: string;
  life: string;
  property: string;
  pension: string;
  health: string;
  appCustomer: string;
  vipLevel: string;
  valueLabel: string;
  clientType: string;
  currentCliStage: string;
  mariSts: string;
}

export interface CartPage {
  items: CartItem[];
  total: number;
}

export interface CartAddResult {
  requested: number;
  accepted: number;
  added: number;
  updated: number;
  total: number;
}

/** A total is null until it is known. */
export interface ProgressStats {
  personTotal: number;
  policyTotal: number | null;
  planTotal: number | null;
  benTotal: number | null;
}

export interface ExportProgress {
  phase: string;
  done: number;
  total: number;
  currentName: string;
  /** Customers, their policies, the workbook. */
  kind: 0 | 1 | 2;
  stats: ProgressStats;
  finished: boolean;
  ok: boolean;
  okCount: number;
  failCount: number;
  savePath: string;
  message: string;
  cancelled: boolean;
}

export const db_list_cart_page = (offset: number, limit: number) =>
  invoke<CartPage>('db_list_cart_page', { offset, limit });
export const db_list_cart_ids = () => invoke<string[]>('db_list_cart_ids');
export const db_cart_count = () => invoke<number>('db_cart_count');
/** An id of digits alone names a cached row; any other is a `clientMainId`. */
export const db_add_cache_ids_to_cart = (ids: string[]) =>
  invoke<CartAddResult>('db_add_cache_ids_to_cart', { ids });
export const db_remove_from_cart = (clientMainId: string) =>
  invoke('db_remove_from_cart', { clientMainId });
export const db_remove_from_cart_many = (ids: string[]) =>
  invoke<number>('db_remove_from_cart_many', { ids });
export const db_clear_cart = () => invoke('db_clear_cart');
export const export_order_with_progress = (orderId: string, path: string) =>
  invoke<ExportProgress>('export_order_with_progress', { orderId, path });
export const cancel_export = () => invoke('cancel_export');

export const on_export_progress = core_event<ExportProgress>('export-progress');
