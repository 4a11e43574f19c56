import type { CartAddResult } from '../api/cart';
import type { ToastKind } from './AppState';

export function cart_add_message({ added, updated, total }: CartAddResult): [string, ToastKind] {
  if (updated <= 0) return [`已加入购物车${added}条，当前共${total}条`, 'success'];
  if (added <= 0) return [`所选记录已在购物车中（${updated}条），当前共${total}条`, 'info'];
  return [`已加入购物车：新增${added}，更新${updated}，当前共${total}条`, 'success'];
}
