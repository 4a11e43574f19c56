import type { Customer, ProductLine } from '../customers/customer';

export interface SortKey {
  field: ProductLine;
  dir: 'asc' | 'desc';
}

/** Asking for the key in force removes it; the other direction keeps the key's place. */
export function toggle_sort_key(keys: readonly SortKey[], wanted: SortKey): SortKey[] {
  const present = keys.find(({ field }) => field === wanted.field);
  if (!present) return [...keys, wanted];
  if (present.dir === wanted.dir) return keys.filter((key) => key !== present);
  return keys.map((key) => (key === present ? wanted : key));
}

const flag_rank = (yesNoText: string) => (yesNoText === '是' ? 2 : Number(yesNoText === '否'));

/** Stable. Four keys of three ranks make few enough places to deal the rows out in one pass. */
export function sort_customers(
  customers: readonly Customer[],
  keys: readonly SortKey[],
): readonly Customer[] {
  if (keys.length === 0) return customers;
  const piles = Array.from({ length: 3 ** keys.length }, (): Customer[] => []);
  for (const customer of customers) {
    let place = 0;
    for (const { field, dir } of keys) {
      const rank = flag_rank(customer[field]);
      place = place * 3 + (dir === 'asc' ? rank : 2 - rank);
    }
    piles[place]?.push(customer);
  }
  return ([] as Customer[]).concat(...piles);
}
