import { useCallback, useMemo } from 'react';

import { db_list_cart_ids } from '../../api/cart';
import { type CacheClientItem, db_cache_count, db_list_cache } from '../../api/collect';
import { useAnswer } from '../../api/useAnswer';
import { useApp, useAppChange } from '../../state/AppProvider';
import { customer_from_cache } from '../customers/customer';
import { dedupe_by_client_id } from '../customers/filter/matching';

const NO_ITEMS: CacheClientItem[] = [];

/** The collected customers, kept in step with the store and the cart. */
export function useCollected() {
  const app = useApp();
  const listCache = useCallback(async () => {
    const list = await db_list_cache();
    app.appendLog(`缓存 ${await db_cache_count()} 条客户`);
    return list;
  }, [app]);
  const cache = useAnswer(listCache, (text) => app.reportFailure(text));
  const cart = useAnswer(db_list_cart_ids);
  useAppChange('cartCount', cart.reload);
  useAppChange('cacheRefreshKey', () => {
    cache.reload();
    cart.reload();
  });

  const items = cache.answer ?? NO_ITEMS;
  const customers = useMemo(() => items.map(customer_from_cache), [items]);
  const distinctCount = useMemo(() => dedupe_by_client_id(customers).length, [customers]);
  const notInCart = useMemo(() => {
    const inCart = new Set(cart.answer?.filter(Boolean));
    return customers.filter(({ clientMainId }) => !inCart.has(clientMainId));
  }, [customers, cart.answer]);

  const loading = cache.loading || (cart.loading && !cart.answer);
  return { items, distinctCount, notInCart, loading, reloadCart: cart.reload };
}
