import { useMemo, useState } from 'react';

import { with_values } from '../../lib/sets';
import { CheckAll } from '../../widgets/CheckAll';
import { Popover } from '../../widgets/Popover';
import { ToolButton } from '../../widgets/ToolButton';
import { VirtualRows } from '../../widgets/VirtualRows';
import './columnTools.css';
import { BLANK } from './useGrid';

const ROW_HEIGHT = 28;
const LIST_HEIGHT = 200;

const collator = new Intl.Collator('zh-CN');

function distinct_values(texts: readonly string[]): string[] {
  const distinct = new Set(texts.map((text) => text || BLANK));
  const last = distinct.delete(BLANK) ? [BLANK] : [];
  return [...distinct].sort(collator.compare).concat(last);
}

interface Props {
  opener: HTMLElement;
  /** The column's text in every row; asked once. */
  texts: () => readonly string[];
  filter: ReadonlySet<string> | undefined;
  /** Without texts, the filter is to be removed. */
  onConfirm: (texts?: ReadonlySet<string>) => void;
  onClose: () => void;
}

export function ColumnFilterPopover({ opener, texts, filter, onConfirm, onClose }: Props) {
  const [values] = useState(() => distinct_values(texts()));
  const [ticked, setTicked] = useState(() => filter ?? new Set(values));
  const [search, setSearch] = useState('');
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  const shown = useMemo(() => {
    const wanted = search.trim().toLowerCase();
    return wanted ? values.filter((value) => value.toLowerCase().includes(wanted)) : values;
  }, [values, search]);

  const tick = (some: readonly string[], on: boolean) => setTicked(with_values(ticked, some, on));

  function confirm(keep: boolean) {
    onConfirm(keep ? ticked : undefined);
    onClose();
  }

  return (
    <Popover
      role="dialog"
      aria-label="列筛选"
      align="left"
      width={220}
      height={320}
      {...{ opener, onClose }}
    >
      <input
        className="ost-input column-filter__search"
        aria-label="搜索"
        placeholder="搜索"
        autoFocus
        value={search}
        onChange={(event) => setSearch(event.target.value)}
      />
      <label className="column-tool__choice">
        <CheckAll label="（全选）" keys={shown} chosen={ticked} onChange={tick} />
        （全选）
      </label>
      <div ref={setScroller} className="column-filter__list" style={{ maxHeight: LIST_HEIGHT }}>
        {shown.length === 0 && <p className="ost-empty">无匹配项</p>}
        <VirtualRows rows={shown} scroller={scroller} rowHeight={ROW_HEIGHT} gap="div">
          {(value) => (
            <label key={value} className="column-tool__choice" title={value}>
              <input
                type="checkbox"
                checked={ticked.has(value)}
                onChange={(event) => tick([value], event.target.checked)}
              />
              <span className="ost-ellipsis">{value}</span>
            </label>
          )}
        </VirtualRows>
      </div>
      <footer className="column-tool__foot">
        <ToolButton small onClick={() => confirm(false)}>
          清除
        </ToolButton>
        <ToolButton
          small
          tone="primary"
          onClick={() => confirm(!values.every((value) => ticked.has(value)))}
        >
          确定
        </ToolButton>
      </footer>
    </Popover>
  );
}
