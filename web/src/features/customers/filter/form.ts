import type { FilterItem, FilterItemSet } from '../../../api/dictionaries';
import type { ProductLine } from '../customer';

const ALL: FilterItem = { label: '全部', value: '' };

const with_all = (...pairs: [label: string, value?: string][]): FilterItem[] => [
  ALL,
  ...pairs.map(([label, value = label]) => ({ label, value })),
];

const PREMIUM_BANDS = with_all(
  ['0-5000'],
  ['5000-10000'],
  ['10000-20000'],
  ['20000-50000'],
  ['50000-100000'],
  ['100000以上', '100000+'],
);
const GENDERS = with_all(['男', 'M'], ['女', 'F']);

export const PRODUCTS: [label: string, line: ProductLine][] = [
  ['寿险产品', 'life'],
  ['产险产品', 'property'],
  ['养老险产品', 'pension'],
  ['健康险产品', 'health'],
];

export type Select = [label: string, dictionary: string, fallback?: FilterItem[]];

/** The selects of the first grid, in their order. */
export const MAIN_SELECTS = {
  marital: ['婚姻状况', 'cache_filter_marital'],
  annPrem: ['年缴保费', 'cache_filter_ann_prem', PREMIUM_BANDS],
  customerType: ['客户类型', 'cache_filter_customer_type'],
  stage: ['经营阶段', 'cache_filter_stage'],
  vip: ['VIP级别', 'cache_filter_vip'],
  gender: ['性别', 'cache_filter_gender', GENDERS],
} satisfies Record<string, Select>;

export const MORE_SELECTS = {
  insured: ['投被保人', 'cache_filter_insured'],
  persist: ['存续单', 'cache_filter_persist'],
  buyStatus: ['购买状态', 'cache_filter_buy_status'],
  prodType: ['产品类型', 'cache_filter_prod_type'],
  prodCate: ['产品类别', 'cache_filter_prod_cate'],
  term: ['保险期限', 'cache_filter_term'],
  sale: ['销售状态', 'cache_filter_sale'],
  edu: ['学历', 'cache_filter_edu'],
  source: ['来源', 'cache_filter_source'],
  score: ['客户经营分', 'cache_filter_score'],
  prodInfo: ['产品信息', 'cache_filter_prod_info', with_all(...PRODUCTS)],
  uwTime: ['承保时间', 'cache_filter_uw_time'],
  polStatus: ['保单状态', 'cache_filter_pol_status'],
} satisfies Record<string, Select>;

export type SelectField = keyof typeof MAIN_SELECTS | keyof typeof MORE_SELECTS;

const SELECTS: Record<SelectField, Select> = { ...MAIN_SELECTS, ...MORE_SELECTS };

function for_each_select<T>(make: (select: Select) => T): Record<SelectField, T> {
  const entries = Object.entries(SELECTS).map(([field, select]) => [field, make(select)]);
  return Object.fromEntries(entries) as Record<SelectField, T>;
}

export const DEFAULT_FILTER = {
  ...for_each_select(() => ''),
  keyword: '',
  birthStart: '',
  birthEnd: '',
  ageMin: '',
  ageMax: '',
};

export type CustomerFilter = typeof DEFAULT_FILTER;

export type FilterOptions = Record<SelectField, FilterItem[]>;

/** A select's value, or nothing when it selects everybody. */
export function chosen_value(value: string): string {
  return value.trim() === 'ALL' ? '' : value.trim();
}

export function filter_options(
  set: FilterItemSet | undefined,
  dictionary: string,
  fallback = [ALL],
): FilterItem[] {
  const items = set?.items[dictionary] ?? [];
  if (items.length === 0) return fallback;
  const options = items.map((item) => (item.value === 'ALL' ? { ...item, value: '' } : item));
  const hasAll = options.some(({ label, value }) => label === ALL.label || value === '');
  return hasAll ? options : [ALL, ...options];
}

export function all_filter_options(set?: FilterItemSet): FilterOptions {
  return for_each_select(([, dictionary, fallback]) => filter_options(set, dictionary, fallback));
}

export function find_option(options: FilterItem[], text: string): FilterItem | undefined {
  return options.find(({ value, label }) => value === text || label === text);
}
