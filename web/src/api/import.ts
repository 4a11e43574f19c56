import { core_event, invoke } from './bridge';

export interface ImportProgress {
  personTotal: number;
  policyTotal: number;
  planTotal: number;
  benTotal: number;
  /** The sheet's name. */
  currentKind: string;
  currentIndex: number;
  currentTotal: number;
  currentName: string;
  okCount: number;
  failCount: number;
  todoAdded: number;
  finished: boolean;
  cancelled: boolean;
  ok: boolean;
  message: string;
  resultName: string;
}

export const import_start = (path: string) => invoke<ImportProgress>('import_start', { path });
export const import_cancel = () => invoke('import_cancel');
export const import_template_save = (path: string) => invoke('import_template_save', { path });
export const import_example_save = (path: string) => invoke('import_example_save', { path });
export const import_result_save = (path: string) => invoke('import_result_save', { path });

export const on_import_progress = core_event<ImportProgress>('import-progress');
