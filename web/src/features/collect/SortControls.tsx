import { PRODUCT_LINES, type ProductLine } from '../customers/customer';
import type { SortKey } from './sorting';

const DIRECTIONS = { asc: '升序', desc: '降序' };

interface Props {
  keys: readonly SortKey[];
  onToggle: (key: SortKey) => void;
}

export function SortHeader({ field, keys, onToggle }: Props & { field: ProductLine }) {
  const arrow = (dir: SortKey['dir'], sign: string) => {
    const label = PRODUCT_LINES[field] + DIRECTIONS[dir];
    return (
      <button
        type="button"
        className="sort-header__arrow"
        title={label}
        aria-label={label}
        aria-pressed={keys.some((key) => key.field === field && key.dir === dir)}
        onClick={() => onToggle({ field, dir })}
      >
        {sign}
      </button>
    );
  };
  return (
    <span className="sort-header">
      <span className="sort-header__title">{PRODUCT_LINES[field]}</span>
      {arrow('asc', '▲')}
      {arrow('desc', '▼')}
    </span>
  );
}

export function SortTags({ keys, onToggle }: Props) {
  return keys.map((key) => (
    <button
      key={key.field}
      type="button"
      className="sort-tag"
      title="取消该排序"
      onClick={() => onToggle(key)}
    >
      {`${PRODUCT_LINES[key.field]}-${DIRECTIONS[key.dir]} ×`}
    </button>
  ));
}
