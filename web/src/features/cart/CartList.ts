import {
  db_clear_cart,
  db_list_cart_page,
  db_remove_from_cart,
  db_remove_from_cart_many,
} from '../../api/cart';
import { Store } from '../../lib/store';
import type { AppStore } from '../../state/AppStore';
import { type Customer, customer_from_cart } from '../customers/customer';

const FIRST_PAGE = 80;
const NEXT_PAGES = 400;

interface State {
  /** Those that have arrived so far. */
  customers: readonly Customer[];
  total: number;
  loading: 'first' | 'more' | null;
  /** Changes with each new load and clearing; answers of an older one are dropped. */
  generation: number;
}

/** The cart as the dialog holds it. A large one arrives in pages while the agent already works. */
export class CartList extends Store<State> {
  constructor(private readonly app: AppStore) {
    super({ customers: [], total: app.state.cartCount, loading: 'first', generation: 0 });
  }

  /** Loads, and again whenever the cart turns out to differ, until the returned function is called. */
  start(): () => void {
    void this.load();
    const unwatch = this.app.watch('cartCount', (count) => {
      if (count !== this.state.total) void this.load();
    });
    return () => {
      unwatch();
      this.restart(0, null);
    };
  }

  async remove(clientMainId: string) {
    await db_remove_from_cart(clientMainId);
    await this.drop(new Set([clientMainId]), 1);
  }

  async removeMany(ids: ReadonlySet<string>) {
    await this.drop(ids, (await db_remove_from_cart_many([...ids])) || ids.size);
  }

  async clear() {
    await db_clear_cart();
    this.restart(0, null);
    await this.app.refreshCartCount();
  }

  private restart(total: number, loading: State['loading']): number {
    this.set({ customers: [], total, loading, generation: this.state.generation + 1 });
    return this.state.generation;
  }

  private async load(): Promise<void> {
    const generation = this.restart(this.app.state.cartCount, 'first');
    try {
      while (this.state.loading) {
        const { customers, loading } = this.state;
        const limit = loading === 'first' ? FIRST_PAGE : NEXT_PAGES;
        const { items, total } = await db_list_cart_page(customers.length, limit);
        if (generation !== this.state.generation) return;
        // A removal meanwhile has moved the rows under this page's offset.
        if (customers !== this.state.customers) continue;
        if (loading === 'more' && total !== this.state.total) {
          void this.load(); // so has an addition, and its rows belong in front
          return;
        }
        const loaded = customers.concat(items.map(customer_from_cart));
        const hasMore = items.length > 0 && loaded.length < total;
        this.set({ customers: loaded, total, loading: hasMore ? 'more' : null });
      }
    } catch (error) {
      if (generation !== this.state.generation) return;
      this.set({ loading: null });
      this.app.reportFailure(error, { log: '加载购物车失败: ' });
    }
  }

  private async drop(ids: ReadonlySet<string>, count: number) {
    this.set({
      customers: this.state.customers.filter(({ clientMainId }) => !ids.has(clientMainId)),
      total: Math.max(0, this.state.total - count),
    });
    await this.app.refreshCartCount();
  }
}
