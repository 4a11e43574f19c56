import { RefreshCw } from 'lucide-react';
import { useState } from 'react';

import {
  type CacheClientItem,
  type CollectTableRow,
  db_append_history,
  db_clear_cache,
} from '../../api/collect';
import { time_text, today_text } from '../../lib/dates';
import { NONE } from '../../lib/sets';
import { useBusy } from '../../lib/useBusy';
import { useApp } from '../../state/AppProvider';
import { ConfirmDialog } from '../../widgets/ConfirmDialog';
import { ToolButton } from '../../widgets/ToolButton';
import { as_cart_item } from '../customers/customer';

const HISTORY_ROWS = 200;

function history_rows_from_cache(items: readonly CacheClientItem[]): CollectTableRow[] {
  return items
    .slice(0, HISTORY_ROWS)
    .map(as_cart_item)
    .map((item) => ({ ...item, checked: false, name: item.clientName, gender: item.clientSex }));
}

interface Props {
  items: readonly CacheClientItem[];
  /** Until the list is known, an empty one could be a full one, which would go unbacked up. */
  loading: boolean;
}

/** Notes the present list in the history, clears it, and asks for a new collection. */
export function RecollectButton({ items, loading }: Props) {
  const app = useApp();
  const [asking, setAsking] = useState(false);
  const [preparing, whilePreparing] = useBusy();

  async function backUpAndClear() {
    const now = new Date();
    await db_append_history({
      title: '重新采集前备份',
      capturedAt: `${today_text(now)} ${time_text(now)}`,
      batchId: `backup-${now.getTime()}`,
      itemCount: items.length,
      rows: history_rows_from_cache(items),
    });
    app.appendLog(`已备份当前采集数据 ${items.length} 条到采集历史`);
    await db_clear_cache();
    app.bumpCacheRefresh();
    app.setCacheSelectedIds(NONE);
  }

  async function recollect() {
    try {
      if (items.length > 0) await backUpAndClear();
      setAsking(false);
      app.requestCollect();
    } catch (error) {
      app.reportFailure(error, { log: '重新采集准备失败: ' });
    }
  }

  return (
    <>
      <ToolButton
        tone="primary"
        icon={RefreshCw}
        title="清空当前数据并重新采集"
        disabled={preparing || loading}
        onClick={() => (items.length > 0 ? setAsking(true) : app.requestCollect())}
      >
        重新采集
      </ToolButton>
      <ConfirmDialog
        open={asking}
        title="重新采集"
        message="将清空当前已有数据，确认继续吗？"
        busy={preparing}
        onConfirm={() => void whilePreparing(recollect)}
        onCancel={() => setAsking(false)}
      />
    </>
  );
}
