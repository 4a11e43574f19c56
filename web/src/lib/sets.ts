/** A copy of the set with these values put in or taken out. */
export function with_values<T>(set: ReadonlySet<T>, values: Iterable<T>, present: boolean): Set<T> {
  const copy = new Set(set);
  for (const value of values) {
    if (present) copy.add(value);
    else copy.delete(value);
  }
  return copy;
}

export const NONE: ReadonlySet<never> = new Set();
