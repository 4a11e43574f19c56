import { ChevronLeft, ChevronRight } from 'lucide-react';
import { type ReactNode, useState } from 'react';

import { on_keys } from '../../lib/keys';
import { DropdownSelect } from '../dropdown/DropdownSelect';
import { IconButton } from '../IconButton';
import './PagerBar.css';
import { ALL_ROWS, type Paging } from './usePaging';

const size_options = (...sizes: number[]) =>
  sizes.map((size) => ({
    value: String(size),
    label: size === ALL_ROWS ? '全部' : `${size}条/页`,
  }));

const SIZES = size_options(10, 20, 50, 100, 200, 500, 1000, 2000, ALL_ROWS);
const BRIEF_SIZES = size_options(10, 20, 50, 100);

interface Props {
  paging: Paging<unknown>;
  /**
   * A `list` leaves the go-to box as typed; a `grid` shows the page in it. A `brief` one has only
   * small pages, tells their number, and begins with an empty box.
   */
  variant?: 'list' | 'grid' | 'brief';
  /** The count text. */
  children: ReactNode;
}

export function PagerBar({ paging, variant = 'list', children }: Props) {
  const { page, pages } = paging;
  return (
    <nav className="pager" aria-label="分页">
      <span>{children}</span>
      <PageTurner paging={paging}>
        <span className="pager__page">{variant === 'brief' ? `${page} / ${pages}` : page}</span>
      </PageTurner>
      <DropdownSelect
        className="pager__size"
        label="每页条数"
        size="sm"
        options={variant === 'brief' ? BRIEF_SIZES : SIZES}
        value={String(paging.size)}
        onChange={(size) => paging.setSize(Number(size))}
      />
      跳转
      <GoToBox paging={paging} variant={variant} />页
    </nav>
  );
}

/** The buttons for the previous and the next page, around the page's number. */
export function PageTurner({ paging, children }: Omit<Props, 'variant'>) {
  const { page, pages, setPage } = paging;
  return (
    <>
      <IconButton
        className="pager__turn"
        label="上一页"
        icon={ChevronLeft}
        disabled={page <= 1}
        onClick={() => setPage(page - 1)}
      />
      {children}
      <IconButton
        className="pager__turn"
        label="下一页"
        icon={ChevronRight}
        disabled={page >= pages}
        onClick={() => setPage(page + 1)}
      />
    </>
  );
}

function GoToBox({ paging, variant }: Required<Omit<Props, 'children'>>) {
  const { page, round } = paging;
  const [typed, setTyped] = useState<{ text: string; page: number; round: object }>();
  const stillShown = typed?.round === round && (variant !== 'grid' || typed.page === page);
  const text = stillShown ? typed.text : { list: '1', grid: String(page), brief: '' }[variant];

  function go() {
    const target = parseInt(text, 10);
    if (variant === 'brief' ? target >= 1 : !isNaN(target)) paging.setPage(target);
    if (variant === 'grid') setTyped(undefined);
  }

  return (
    <input
      className="ost-input pager__go-to"
      aria-label="跳转页码"
      inputMode="numeric"
      value={text}
      onChange={({ target: { value } }) =>
        setTyped({ text: variant === 'brief' ? value.replace(/\D/g, '') : value, page, round })
      }
      onKeyDown={on_keys({ Enter: go })}
    />
  );
}
