import type { SearchDto } from '../../../api/collect';
import {
  chosen_value,
  type CustomerFilter,
  type FilterOptions,
  find_option,
  type SelectField,
} from './form';
import { month_day_key } from './matching';

/** The portal's name for each select that it can evaluate, in the order in which they are sent. */
const crm_param_keys = {
  customerType: 'clientType',
  marital: 'mariSts',
  insured: 'clientAppOrIns',
  persist: 'orphanType',
  buyStatus: 'buyStatu',
  prodType: 'pType',
  prodCate: 'pCategory',
  term: 'pEndRange',
  sale: 'saleStatu',
  edu: 'education',
  source: 'sourceId',
  score: 'reserveType',
  uwTime: 'latelyUndwrtSeg',
  polStatus: 'polStatus',
} satisfies Partial<Record<SelectField, string>>;

type CrmField = keyof typeof crm_param_keys;

/** The n-th value has the code `group_00n`. */
function numbered(group: string, values: string): Record<string, string> {
  const code = (index: number) => `${group}_${String(index + 1).padStart(3, '0')}`;
  return Object.fromEntries(values.split(' ').map((value, index) => [value, code(index)]));
}

/** The portal's search code of each value, for dictionaries that came without them. */
const crm_fallback_codes: Record<CrmField | 'prodInfo', Partial<Record<string, string>>> = {
  customerType: { '02': '0502', '03': '0503', '01': '0504', '04': '0505' },
  marital: numbered('010206', '1 2 3 5 6'),
  insured: numbered('010103', '1 2 3'),
  persist: { '1': '010102_001', '3;2': '010102_003' },
  buyStatus: numbered('020101', 'Y N'),
  prodType: numbered('020102', 'ALL 1 2 3 4 5'),
  prodCate: numbered('020103', '1 2 3 4 5 6 7 8 9 10 11 12 13'),
  term: numbered('020104', '1 2'),
  sale: numbered('020105', '1 2 3'),
  edu: numbered('010207', '05 04 03 02 01 06 07 10'),
  source: numbered('010204', '001 002 004 024'),
  score: { A: '0407', B: '0408', C: '0409' },
  prodInfo: { life: '020106', property: '0302', pension: '0303', health: '0304' },
  uwTime: numbered('030101', '0-1 1-2 2-3 3-5 5-10 10+'),
  polStatus: numbered('030103', 'C D E I L M N P R S T V X W F Z Y 0 1 H B K A G O J U'),
};

/** M-D, without leading zeros. */
function month_day_text(date: string): string {
  const key = month_day_key(date);
  return key === undefined ? '' : `${Math.floor(key / 100)}-${key % 100}`;
}

interface CrmFilter {
  conditionVo: Record<string, string>;
  searchDtos: SearchDto[];
}

/** What to ask the portal; nothing when the filter holds no condition that it knows. */
export function build_crm_filter(
  filter: CustomerFilter,
  options: FilterOptions,
): CrmFilter | undefined {
  const conditionVo: Record<string, string> = { keyword: '' };
  const searchDtos: SearchDto[] = [];
  const add = (key: string, value: string, code: string) => {
    conditionVo[key] = value;
    searchDtos.push({ searchTypeValue: value, searchTypeNo: code });
  };
  const choice = (field: CrmField | 'prodInfo') => {
    const value = chosen_value(filter[field]);
    const option = find_option(options[field], value);
    const code = value && (option?.searchTypeNo || crm_fallback_codes[field][value]);
    return { value, code, key: option?.paramsCode };
  };

  for (const [field, usualKey] of Object.entries(crm_param_keys)) {
    const { value, code, key } = choice(field as CrmField);
    if (code) add(key || usualKey, value, code);
  }

  const line = choice('prodInfo');
  const lineCode = line.code || (/^\d/.test(line.value) && line.value);
  if (lineCode) searchDtos.push({ searchTypeValue: null, searchTypeNo: lineCode });

  const start = month_day_text(filter.birthStart || filter.birthEnd);
  const end = month_day_text(filter.birthEnd || filter.birthStart);
  if (start && end) add('clientBirthMonthAndDay', `${start};${end}`, '010201_001');

  const [ageMin, ageMax] = [filter.ageMin.trim(), filter.ageMax.trim()];
  if (ageMin || ageMax) add('clientAge', `${ageMin || '0'}-${ageMax || '200'}`, '010202_001');

  return searchDtos.length > 0 ? { conditionVo, searchDtos } : undefined;
}
