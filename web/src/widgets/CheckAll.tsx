interface Props<Key> {
  label?: string;
  /** The rows that it stands for. */
  keys: readonly Key[];
  chosen: ReadonlySet<Key>;
  onChange: (keys: readonly Key[], chosen: boolean) => void;
}

/** The box above a column of boxes. */
export function CheckAll<Key>({ label = '全选本页', keys, chosen, onChange }: Props<Key>) {
  return (
    <input
      type="checkbox"
      aria-label={label}
      checked={keys.length > 0 && keys.every((key) => chosen.has(key))}
      onChange={(event) => onChange(keys, event.target.checked)}
    />
  );
}
