import { members_of } from '../../lib/storage';

export interface Column {
  key: string;
  label: string;
  width: number;
}

/** A grid's layout, as it is stored. At least one column is visible. */
export interface ColumnSet {
  /** Every key, once. */
  order: readonly string[];
  hidden: readonly string[];
}

export function default_column_set(keys: readonly string[]): ColumnSet {
  return { order: keys, hidden: [] };
}

/** Makes the best of any stored text, such as one from a version with other columns. */
export function parse_column_set(text: string, keys: readonly string[]): ColumnSet {
  const known = (list: unknown) =>
    Array.isArray(list) ? list.filter((key): key is string => keys.includes(key as string)) : [];
  const stored = members_of(text);
  const order = [...new Set([...known(stored['order']), ...keys])];
  const hidden = [...new Set(known(stored['hidden']))];
  return hidden.length < order.length ? { order, hidden } : default_column_set(keys);
}

/** Puts `key` where `target` is. */
export function move_column(layout: ColumnSet, key: string, target: string): ColumnSet {
  const order = layout.order.filter((other) => other !== key);
  order.splice(layout.order.indexOf(target), 0, key);
  return { ...layout, order };
}

export function visible_columns<C extends Column>(columns: readonly C[], layout: ColumnSet): C[] {
  return layout.order
    .filter((key) => !layout.hidden.includes(key))
    .flatMap((key) => columns.filter((column) => column.key === key));
}
