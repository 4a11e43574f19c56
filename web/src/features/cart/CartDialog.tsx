import { useEffect, useMemo, useState } from 'react';

import { NONE, with_values } from '../../lib/sets';
import { useStore } from '../../lib/store';
import { useApp, useAppState } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';
import { ModalDialog } from '../../widgets/ModalDialog';
import { PagerBar } from '../../widgets/pager/PagerBar';
import { type PageSize, usePaging } from '../../widgets/pager/usePaging';
import type { Customer } from '../customers/customer';
import { CustomerTable } from '../customers/CustomerTable';
import { FilterCard } from '../customers/filter/FilterCard';
import { filter_customers } from '../customers/filter/matching';
import { useCustomerFilter } from '../customers/filter/useCustomerFilter';
import { ExportButton } from '../export/ExportButton';
import './CartDialog.css';
import { CartList } from './CartList';
import { CartToolbar } from './CartToolbar';

export function CartDialog() {
  // All else starts afresh with each opening.
  const pageSize = useState(50);
  return useAppState('cartOpen') && <Cart pageSize={pageSize} />;
}

function Cart({ pageSize }: { pageSize: PageSize }) {
  const app = useApp();
  const [list] = useState(() => new CartList(app));
  useEffect(() => list.start(), [list]);
  const { customers, loading, generation, total: storedTotal } = useStore(list);
  const total = Math.max(storedTotal, customers.length);

  // Null outside the batch mode.
  const [ticked, setTicked] = useState<ReadonlySet<string> | null>(null);
  useEffect(() => list.watch('generation', () => setTicked(null)), [list]);
  const tick = (keys: readonly string[], on: boolean) =>
    setTicked((now) => now && with_values(now, keys, on));

  const filter = useCustomerFilter(() => setTicked((now) => now && NONE));
  const { applied, options } = filter;
  const matching = useMemo(
    () => filter_customers(customers, applied, options),
    [customers, applied, options],
  );
  const paging = usePaging(matching, pageSize, [applied, generation]);

  function close() {
    app.setOpen('cartOpen', false);
    app.bumpCacheRefresh();
  }

  const remove = ({ key, clientMainId }: Customer) =>
    void list.remove(clientMainId).then(
      () => tick([key], false),
      (error: unknown) => app.reportFailure(error),
    );

  const count = (
    <>
      共有 <span className="ost-count">{total}</span> 条已加入购物车
    </>
  );
  const footer = (
    <>
      <span className="ost-spacer">{count}</span>
      <ExportButton total={total} />
      <ActionButton onClick={close}>关闭</ActionButton>
    </>
  );

  return (
    <ModalDialog title="购物车" size="xl" variant="cart" onClose={close} footer={footer}>
      <p className="ost-muted">
        {count}
        {loading === 'more' && <span className="cart__more">（后台继续加载…）</span>}
      </p>
      {total > 0 && <FilterCard control={filter} />}
      {total > 0 && <CartToolbar list={list} total={total} ticked={ticked} onTicked={setTicked} />}
      <section className="ost-card ost-table-card">
        {matching.length === 0 ? (
          <p className="ost-empty">{empty_text(loading === 'first', total)}</p>
        ) : (
          <CustomerTable
            paging={paging}
            vipOptions={options.vip}
            selection={ticked ? { keys: ticked, onChange: tick } : undefined}
            withEffectiveDate
            action={(customer) => (
              <button type="button" className="cart__remove" onClick={() => remove(customer)}>
                移除
              </button>
            )}
          />
        )}
        {total > 0 && (
          <PagerBar paging={paging}>
            {`本页 ${paging.rows.length} / 筛选 ${matching.length} / 共 ${total} 条`}
          </PagerBar>
        )}
      </section>
    </ModalDialog>
  );
}

function empty_text(loading: boolean, total: number): string {
  if (loading) return '加载中…';
  return total === 0 ? '购物车是空的，请先勾选记录并加入购物车' : '无匹配结果，请调整筛选条件';
}
