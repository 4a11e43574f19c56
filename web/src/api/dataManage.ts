import { core_event, invoke } from './bridge';

export interface DataLocation {
  key: string;
  label: string;
  path: string;
  isFile: boolean;
  exists: boolean;
  sizeBytes: number;
}

export interface DataStats {
  todos: number;
  todosManual: number;
  customers: number;
  customersManual: number;
  collect: number;
  cart: number;
}

export interface DataManageInfo {
  ownerUid: string;
  ownerName: string;
  locations: DataLocation[];
  stats: DataStats;
  running: boolean;
  /** What must be typed to clean everything. */
  confirmText: string;
}

export interface CleanOptions {
  todos: boolean;
  todosManual: boolean;
  customers: boolean;
  customersManual: boolean;
  collect: boolean;
  cart: boolean;
  logs: boolean;
  all: boolean;
  confirmText: string;
}

export interface CleanStep {
  key: string;
  label: string;
  state: 'pending' | 'running' | 'done';
  deleted: number;
  total: number;
}

export interface DataCleanProgress {
  stage: 'backup' | 'clean' | 'files' | 'finish' | 'restore';
  steps: CleanStep[];
  message: string;
  percent: number;
  canCancel: boolean;
  finished: boolean;
  ok: boolean;
  cancelled: boolean;
  clearLogs: boolean;
  touched: string[];
}

export const data_manage_info = () => invoke<DataManageInfo>('data_manage_info');
export const data_manage_open = (key: string) => invoke('data_manage_open', { key });
export const data_clean_start = (options: CleanOptions) => invoke('data_clean_start', { options });
export const data_clean_cancel = () => invoke('data_clean_cancel');

export const on_data_clean_progress = core_event<DataCleanProgress>('data-clean-progress');
