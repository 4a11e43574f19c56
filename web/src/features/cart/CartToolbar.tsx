import { Check, ListChecks, ListMinus, Trash2 } from 'lucide-react';
import { useState } from 'react';

import { NONE } from '../../lib/sets';
import { useBusy } from '../../lib/useBusy';
import { useApp } from '../../state/AppProvider';
import { ConfirmDialog } from '../../widgets/ConfirmDialog';
import { ToolButton } from '../../widgets/ToolButton';
import type { CartList } from './CartList';

interface Props {
  list: CartList;
  total: number;
  /** Null outside the batch mode. */
  ticked: ReadonlySet<string> | null;
  onTicked: (ticked: ReadonlySet<string> | null) => void;
}

export function CartToolbar({ list, total, ticked, onTicked }: Props) {
  const app = useApp();
  const [asking, setAsking] = useState(false);
  const [busy, whileBusy] = useBusy();

  const change = (action: () => Promise<void>) =>
    void whileBusy(() =>
      action().then(
        () => app.bumpCacheRefresh(),
        (error: unknown) => app.reportFailure(error),
      ),
    );

  function removeTicked(ids: ReadonlySet<string>) {
    if (ids.size === 0) {
      app.pushToast('请至少勾选一条记录。');
      return;
    }
    change(async () => {
      await list.removeMany(ids);
      onTicked(list.state.total > 0 ? NONE : null);
      app.pushToast(`已移除 ${ids.size} 条`, 'success');
    });
  }

  async function clear() {
    await list.clear();
    setAsking(false);
    app.pushToast('购物车已清空', 'success');
    app.appendLog('购物车已全部清空');
  }

  if (ticked) {
    return (
      <div className="ost-bar">
        <ToolButton small tone="success" icon={ListMinus} onClick={() => removeTicked(ticked)}>
          移除所选
        </ToolButton>
        <ToolButton small icon={Check} onClick={() => onTicked(null)}>
          完成
        </ToolButton>
      </div>
    );
  }
  return (
    <div className="ost-bar">
      <ToolButton small tone="primary" icon={ListChecks} onClick={() => onTicked(NONE)}>
        批量移除
      </ToolButton>
      <ToolButton small icon={Trash2} onClick={() => setAsking(true)}>
        全部清空
      </ToolButton>
      <ConfirmDialog
        open={asking}
        message={`确定清空购物车全部 ${total} 条记录？`}
        busy={busy}
        onConfirm={() => change(clear)}
        onCancel={() => setAsking(false)}
      />
    </div>
  );
}
