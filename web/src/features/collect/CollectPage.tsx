import { CloudDownload, History } from 'lucide-react';
import { useMemo, useState } from 'react';

import { with_values } from '../../lib/sets';
import { useApp, useAppState } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';
import { PagerBar } from '../../widgets/pager/PagerBar';
import { usePaging } from '../../widgets/pager/usePaging';
import { ToolButton } from '../../widgets/ToolButton';
import { CustomerTable } from '../customers/CustomerTable';
import { FilterCard } from '../customers/filter/FilterCard';
import { filter_customers } from '../customers/filter/matching';
import { useCustomerFilter } from '../customers/filter/useCustomerFilter';
import { CartBar } from './CartBar';
import './CollectPage.css';
import { RecollectButton } from './RecollectButton';
import { SortHeader, SortTags } from './SortControls';
import { sort_customers, type SortKey, toggle_sort_key } from './sorting';
import { useCollected } from './useCollected';

/** The collected customers who are not in the cart yet. */
export function CollectPage() {
  const app = useApp();
  const selected = useAppState('cacheSelectedIds');
  const collected = useCollected();
  const { notInCart, distinctCount } = collected;
  const filter = useCustomerFilter();
  const { applied, options } = filter;
  const [sortKeys, setSortKeys] = useState<SortKey[]>([]);
  const sort = {
    keys: sortKeys,
    onToggle: (key: SortKey) => setSortKeys(toggle_sort_key(sortKeys, key)),
  };

  const matching = useMemo(
    () => filter_customers(notInCart, applied, options),
    [notInCart, applied, options],
  );
  const visible = useMemo(() => sort_customers(matching, sortKeys), [matching, sortKeys]);
  const paging = usePaging(visible, useState(10), [applied, sortKeys, notInCart]);

  return (
    <div className="ost-page">
      <header className="ost-page__head">
        <h1 className="ost-page__title ost-spacer">采集数据</h1>
        <RecollectButton items={collected.items} loading={collected.loading} />
        <ToolButton icon={History} onClick={() => app.setOpen('historyOpen', true)}>
          采集历史
        </ToolButton>
      </header>
      <div className="ost-page__body collect-page__body">
        <FilterCard control={filter} busyText="查询中…">
          <SortTags {...sort} />
        </FilterCard>
        <CartBar
          visible={visible}
          filtered={Object.values(applied.filter).some(Boolean)}
          onAdded={collected.reloadCart}
        />
        <section className="ost-card ost-table-card collect-table">
          {collected.loading || visible.length === 0 ? (
            <NoRows {...collected} />
          ) : (
            <CustomerTable
              paging={paging}
              vipOptions={options.vip}
              selection={{
                keys: selected,
                onChange: (keys, on) => app.setCacheSelectedIds(with_values(selected, keys, on)),
              }}
              lineTitle={(field) => <SortHeader field={field} {...sort} />}
            />
          )}
          <PagerBar paging={paging}>
            共 <span className="ost-count">{distinctCount}</span> 条
            {distinctCount > 0 && (
              <>
                ，筛选后 <span className="ost-count">{visible.length}</span> 条
              </>
            )}
          </PagerBar>
        </section>
      </div>
    </div>
  );
}

function NoRows({ loading, items, notInCart }: ReturnType<typeof useCollected>) {
  const app = useApp();
  if (loading) return <p className="ost-empty">加载中…</p>;
  if (notInCart.length > 0) return <p className="ost-empty">无匹配结果，请调整筛选条件</p>;
  if (items.length > 0) {
    return <p className="ost-empty">当前列表已全部加入购物车，可在购物车查看或移除后再加购</p>;
  }
  return (
    <p className="ost-empty">
      暂无数据
      <ActionButton variant="primary" icon={CloudDownload} onClick={() => app.requestCollect()}>
        采集数据
      </ActionButton>
    </p>
  );
}
