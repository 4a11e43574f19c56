import type { CartItem } from '../../api/cart';
import type { CacheClientItem } from '../../api/collect';
import { yes_no_text } from './cellTexts';

export const PRODUCT_LINES = { life: '寿', property: '产', pension: '养', health: '健' };

export type ProductLine = keyof typeof PRODUCT_LINES;

/** A cached customer or one in the cart, read once into what the filter and the tables need. */
export interface Customer extends Record<ProductLine, string> {
  /** Names the row in a selection. */
  key: string;
  clientMainId: string;
  /** What a keyword is looked for in. */
  searchText: string;
  name: string;
  sex: string;
  birthday: string;
  /** NaN when it is not known. */
  age: number;
  phone: string;
  income: string;
  effectiveDate: string;
  premium: string;
  coverage: string;
  appCustomer: string;
  vipCode: string;
  vipLevel: string;
  type: string;
  stage: string;
  marital: string;
}

export const parse_age = (text: string) => parseInt(text.replace(/[^\d-]/g, ''), 10);

export function age_of_cart_item({ age, birthday }: CartItem, today = new Date()): number {
  const given = parse_age(age);
  const born = /^(\d{4})-(\d{2})-(\d{2})/.exec(birthday.trim());
  if (!isNaN(given) || !born) return given;
  const [year = 0, month = 0, day = 0] = born.slice(1).map(Number);
  const isBeforeBirthday = (today.getMonth() + 1) * 100 + today.getDate() < month * 100 + day;
  return today.getFullYear() - year - Number(isBeforeBirthday);
}

export function selection_key({ id, clientMainId }: CacheClientItem): string {
  return id > 0 ? String(id) : `cid:${clientMainId}`;
}

function read(item: CartItem, key: string, age: number): Customer {
  return {
    key,
    clientMainId: item.clientMainId,
    // No keyword holds a line break, so none can match across two of these.
    searchText: `${item.clientName}\n${item.phone}\n${item.clientMainId}`.toLowerCase(),
    name: item.clientName.trim(),
    sex: item.clientSex.trim(),
    birthday: item.birthday,
    age,
    phone: item.phone,
    income: item.income,
    effectiveDate: item.effectiveDate,
    premium: item.premium,
    coverage: item.coverage,
    life: yes_no_text(item.life),
    property: yes_no_text(item.property),
    pension: yes_no_text(item.pension),
    health: yes_no_text(item.health),
    appCustomer: yes_no_text(item.appCustomer),
    vipCode: item.valueLabel.trim(),
    vipLevel: item.vipLevel,
    type: item.clientType.trim(),
    stage: item.currentCliStage.trim(),
    marital: item.mariSts.trim(),
  };
}

/** A cached customer under the names that the cart and the history have for the same things. */
export function as_cart_item(item: CacheClientItem): CartItem {
  return {
    clientMainId: item.clientMainId,
    clientName: item.clientName,
    clientSex: item.clientSex,
    birthday: item.clientBirthDay,
    age: item.clientAge,
    phone: item.clientMobile,
    income: item.annIncome,
    effectiveDate: '',
    premium: item.annPrem,
    coverage: item.selfBseSum,
    life: item.isBuyLife,
    property: item.isBuyProperty,
    pension: item.isBuyPension,
    health: item.isBuyHealth,
    appCustomer: item.isClientApp,
    vipLevel: item.vipType,
    valueLabel: item.valueLabel,
    clientType: item.clientType,
    currentCliStage: item.currentCliStage,
    mariSts: item.mariSts,
  };
}

export const customer_from_cache = (item: CacheClientItem) =>
  read(as_cart_item(item), selection_key(item), parse_age(item.clientAge));

export const customer_from_cart = (item: CartItem) =>
  read(item, item.clientMainId, age_of_cart_item(item));
