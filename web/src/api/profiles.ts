import { invoke } from './bridge';

export type CustKind = 'customer' | 'policy' | 'plan' | 'beneficiary';

export interface CustRow {
  /** 0 or less until it is stored. */
  id: number;
  ownerUid: string;
  customerId: number;
  policyId: number;
  /** A missing field is an empty one. */
  fields: Partial<Record<string, string>>;
  updatedAt: string;
  pinned: boolean;
  locked: boolean;
  isManual: boolean;
}

export interface CustDetail {
  customer: CustRow | null;
  policies: CustRow[];
  plans: CustRow[];
  beneficiaries: CustRow[];
}

export const db_cust_list = (kind: CustKind, customerId: number | null = null) =>
  invoke<CustRow[]>('db_cust_list', { kind, customerId });
export const db_cust_detail = (customerId: number) =>
  invoke<CustDetail>('db_cust_detail', { customerId });
export const db_cust_upsert = (kind: CustKind, row: CustRow) =>
  invoke<CustRow>('db_cust_upsert', { kind, row });
export const db_cust_delete = (kind: CustKind, ids: number[]) =>
  invoke<number>('db_cust_delete', { kind, ids });
export const db_get_page_columns = (page: string) =>
  invoke<string>('db_get_page_columns', { page });
export const db_set_page_columns = (page: string, value: string) =>
  invoke('db_set_page_columns', { page, value });
