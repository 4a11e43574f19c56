import type { FilterItem } from '../../../api/dictionaries';
import { gender_text, is_yes_flag } from '../cellTexts';
import { type Customer, parse_age } from '../customer';
import {
  chosen_value,
  type CustomerFilter,
  type FilterOptions,
  find_option,
  PRODUCTS,
} from './form';

// Each `match_` function reads its part of the filter once, and gives the test for a row's text.
type Test<Subject = string> = (subject: Subject) => boolean;

const always = () => true;

const means_none = (value: string) => value === 'isNULL' || value === 'NotVip';

export function match_dict_value(filterValue: string, options: FilterItem[]): Test {
  const value = chosen_value(filterValue);
  if (!value) return always;
  if (means_none(value)) return (text) => ['', '未知', '0'].includes(text) || means_none(text);
  const label = options.find((option) => option.value === value)?.label ?? value;
  const gender = { M: '男', F: '女' }[value];
  return (text) => text === value || text === label || (!!gender && gender_text(text) === gender);
}

export const match_customer_type = match_dict_value;

export function match_vip_label(filterValue: string): Test {
  const value = chosen_value(filterValue);
  if (!value) return always;
  if (means_none(value)) return (code) => !['A', 'B', 'C', 'E', 'F'].includes(code);
  return (code) => code === value;
}

export function match_premium_band(filterValue: string): Test {
  const band = chosen_value(filterValue);
  if (!band) return always;
  const [least = NaN, limit = NaN] = band.endsWith('+')
    ? [parseFloat(band), Infinity]
    : band.split('-').map(parseFloat);
  return (text) => {
    const premium = parseFloat(text.replace(/[^\d.]/g, ''));
    return premium >= least && premium < limit;
  };
}

export function match_product_line(filterValue: string, options: FilterItem[]): Test<Customer> {
  const value = chosen_value(filterValue);
  const line = new Map(PRODUCTS).get(find_option(options, value)?.label ?? value);
  return value && line ? (customer) => is_yes_flag(customer[line]) : always;
}

const MONTH_AND_DAY = [
  /^\d{4}-(\d{1,2})-(\d{1,2})/,
  /^(\d{1,2})-(\d{1,2})$/,
  /(\d{1,2})\s*月\s*(\d{1,2})\s*日/,
];

export function month_day_key(text: string): number | undefined {
  for (const pattern of MONTH_AND_DAY) {
    const match = pattern.exec(text.trim());
    if (match) return Number(match[1]) * 100 + Number(match[2]);
  }
  return undefined;
}

/** The years do not count, and the range may run over the end of the year. */
export function match_birthday_range(from: string, to: string): Test {
  if (!from.trim() && !to.trim()) return always;
  const start = month_day_key(from) ?? month_day_key(to);
  const end = month_day_key(to) ?? start;
  return (birthday) => {
    const key = month_day_key(birthday);
    if (key === undefined) return false;
    if (start === undefined || end === undefined) return true;
    return start <= end ? key >= start && key <= end : key >= start || key <= end;
  };
}

function match_age_range(min: string, max: string): Test<number> {
  if (!min.trim() && !max.trim()) return always;
  const [least, most] = [parse_age(min), parse_age(max)];
  return (age) => !isNaN(age) && !(age < least) && !(age > most);
}

/** Customers without a number all stay. */
export function dedupe_by_client_id(customers: readonly Customer[]): Customer[] {
  const seen = new Set<string>();
  return customers.filter(({ clientMainId }) => {
    const id = clientMainId.trim();
    return id === '' || seen.size < seen.add(id).size;
  });
}

export interface AppliedFilter {
  filter: CustomerFilter;
  /** The customers whom the portal found, when it was asked and has answered. */
  portalMatches?: ReadonlySet<string>;
}

export function filter_customers(
  customers: readonly Customer[],
  { filter, portalMatches }: AppliedFilter,
  options: FilterOptions,
): Customer[] {
  const keyword = filter.keyword.trim().toLowerCase();
  const type = match_customer_type(filter.customerType, options.customerType);
  const stage = match_dict_value(filter.stage, options.stage);
  const vip = match_vip_label(filter.vip);
  const gender = match_dict_value(filter.gender, options.gender);
  const premium = match_premium_band(filter.annPrem);
  const marital = match_dict_value(filter.marital, options.marital);
  const productLine = match_product_line(filter.prodInfo, options.prodInfo);
  const birthday = match_birthday_range(filter.birthStart, filter.birthEnd);
  const age = match_age_range(filter.ageMin, filter.ageMax);

  return dedupe_by_client_id(
    customers.filter(
      (customer) =>
        customer.searchText.includes(keyword) &&
        (portalMatches ? portalMatches.has(customer.clientMainId) : type(customer.type)) &&
        stage(customer.stage) &&
        vip(customer.vipCode) &&
        gender(customer.sex) &&
        premium(customer.premium) &&
        (customer.marital === '' || marital(customer.marital)) &&
        productLine(customer) &&
        birthday(customer.birthday) &&
        age(customer.age),
    ),
  );
}
