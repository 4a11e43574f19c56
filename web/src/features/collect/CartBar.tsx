import { ListPlus, Plus, ShoppingCart } from 'lucide-react';
import { useState } from 'react';

import { useBusy } from '../../lib/useBusy';
import { useApp, useAppState } from '../../state/AppProvider';
import { ConfirmDialog } from '../../widgets/ConfirmDialog';
import { ToolButton } from '../../widgets/ToolButton';
import type { Customer } from '../customers/customer';

/**
 * What names these customers to the core. It trims an id and reads one of digits as a row number,
 * so a customer number that it would misread gives way to the row's own.
 */
export function cart_ids(customers: readonly Customer[]): string[] {
  return customers
    .filter(({ clientMainId }) => clientMainId !== '')
    .map(({ clientMainId, key }) => (/^\d+$|^\s|\s$/.test(clientMainId) ? key : clientMainId));
}

interface Props {
  visible: readonly Customer[];
  filtered: boolean;
  onAdded: () => void;
}

export function CartBar({ visible, filtered, onAdded }: Props) {
  const app = useApp();
  const cartCount = useAppState('cartCount');
  const [adding, whileAdding] = useBusy();
  const [askingAll, setAskingAll] = useState(false);

  const add = (ids: string[], logPrefix?: string) =>
    void whileAdding(async () => {
      if (!(await app.addToCart(ids, logPrefix))) return;
      onAdded();
      setAskingAll(false);
    });

  function addTicked() {
    const ids = cart_ids(visible.filter(({ key }) => app.state.cacheSelectedIds.has(key)));
    if (ids.length > 0) add(ids);
    else app.pushToast('请至少勾选一条记录。');
  }

  function refuseAll() {
    setAskingAll(false);
    app.pushToast('当前筛选结果为空，无法加入购物车。');
  }

  function addAll() {
    const ids = cart_ids(visible);
    add(ids, `全部加购（筛选 ${ids.length} 条）：`);
  }

  return (
    <div className="ost-bar">
      <ToolButton small tone="primary" icon={Plus} disabled={adding} onClick={addTicked}>
        {adding ? '处理中…' : '加入购物车'}
      </ToolButton>
      <ToolButton
        small
        icon={ListPlus}
        title="将当前筛选结果全部加入购物车"
        disabled={adding}
        onClick={visible.length > 0 ? () => setAskingAll(true) : refuseAll}
      >
        {adding ? '处理中…' : '全部加购'}
      </ToolButton>
      <ToolButton small icon={ShoppingCart} disabled={adding} onClick={() => void app.openCart()}>
        {`购物车(${cartCount})`}
      </ToolButton>
      <span className="ost-spacer" />
      <span className="ost-muted">
        已加购数量：<span className="ost-count">{cartCount}</span> 条
      </span>
      <ConfirmDialog
        open={askingAll}
        message={
          filtered
            ? `确定将当前筛选结果共 ${visible.length} 条全部加入购物车？（不会加购未匹配的其他缓存记录）`
            : `确定将当前列表共 ${visible.length} 条全部加入购物车？`
        }
        busy={adding}
        onConfirm={visible.length > 0 ? addAll : refuseAll}
        onCancel={() => setAskingAll(false)}
      />
    </div>
  );
}
