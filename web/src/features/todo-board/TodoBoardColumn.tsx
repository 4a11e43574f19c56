import { Plus } from 'lucide-react';
import type { ReactNode } from 'react';

import { IconButton } from '../../widgets/IconButton';
import { PageTurner } from '../../widgets/pager/PagerBar';
import { type PageSize, usePageScroller, usePaging } from '../../widgets/pager/usePaging';
import type { Band, BoardFilter, Card } from './bands';

interface Props {
  band: Band;
  cards: readonly Card[];
  pageSize: PageSize;
  filter: BoardFilter;
  loading: boolean;
  /** Only the column of the pinned to-dos offers it. */
  onAdd: () => void;
  children: (card: Card) => ReactNode;
}

export function TodoBoardColumn({ band, cards, pageSize, filter, loading, ...props }: Props) {
  const paging = usePaging(cards, pageSize, [filter]);
  const [, setScroller] = usePageScroller(paging);
  return (
    <section className="board-column" aria-label={band.title}>
      <header className="ost-bar board-column__head">
        <span className="board-column__ring" style={{ color: band.colour }} />
        <h2 className="ost-spacer">{band.title}</h2>
        {band.key === 'pinned' && (
          <IconButton label="添加待办事项" icon={Plus} iconSize={16} onClick={props.onAdd} />
        )}
        <span className="ost-tag">{cards.length}</span>
      </header>
      <div ref={setScroller} className="board-column__cards">
        {paging.rows.map(props.children)}
        {cards.length === 0 && <p className="ost-empty">{loading ? '加载中…' : '暂无待办'}</p>}
      </div>
      <footer className="ost-bar ost-note board-column__foot">
        <span className="ost-spacer">{`共 ${cards.length} 条`}</span>
        <PageTurner paging={paging}>{`${paging.page}/${paging.pages}`}</PageTurner>
      </footer>
    </section>
  );
}
