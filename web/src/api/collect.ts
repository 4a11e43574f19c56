import { core_event, invoke } from './bridge';

/** One customer of the portal's list. Ages, dates, amounts and flags are the portal's texts. */
export interface CacheClientItem {
  id: number;
  clientMainId: string;
  clientName: string;
  clientSex: string;
  clientAge: string;
  clientBirthDay: string;
  vipType: string;
  valueLabel: string;
  clientType: string;
  currentCliStage: string;
  mariSts: string;
  clientMobile: string;
  isBuyLife: string;
  isBuyProperty: string;
  isBuyPension: string;
  isBuyHealth: string;
  isClientApp: string;
  annIncome: string;
  annPrem: string;
  selfBseSum: string;
}

export interface CollectTableRow {
  checked: boolean;
  clientMainId: string;
  name: string;
  gender: string;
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
  clientType: string;
}

export interface CollectHistoryEntry {
  title: string;
  capturedAt: string;
  batchId: string;
  itemCount: number;
  rows: CollectTableRow[];
}

export interface CollectProgress {
  pageNo: number;
  totalPages: number;
  totalResults: number;
  cachedCount: number;
  message: string;
  done: boolean;
  cancelled: boolean;
  failed: boolean;
}

export interface SearchDto {
  searchTypeValue: string | null;
  searchTypeNo: string;
}

export const db_list_cache = () => invoke<CacheClientItem[]>('db_list_cache');
export const db_cache_count = () => invoke<number>('db_cache_count');
export const db_clear_cache = () => invoke('db_clear_cache');
export const db_list_history = () => invoke<CollectHistoryEntry[]>('db_list_history');
export const db_append_history = (entry: CollectHistoryEntry) =>
  invoke('db_append_history', { entry });
export const collect_start = (pageSize: number, useMock: boolean, cookie: string) =>
  invoke('collect_start', { pageSize, useMock, cookie });
export const cancel_collect = () => invoke('cancel_collect');
export const crm_filter_client_ids = (
  conditionVo: Record<string, string>,
  searchDtos: SearchDto[],
) => invoke<string[]>('crm_filter_client_ids', { conditionVo, searchDtos });

export const on_collect_progress = core_event<CollectProgress>('collect-progress');
