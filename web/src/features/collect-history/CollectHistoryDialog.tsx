import { RotateCcw, Search } from 'lucide-react';
import { useMemo, useState } from 'react';

import { type CollectHistoryEntry, db_list_history } from '../../api/collect';
import { useAnswer } from '../../api/useAnswer';
import { useApp, useAppState } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';
import { DateRange } from '../../widgets/DateField';
import { ModalDialog } from '../../widgets/ModalDialog';
import { PagerBar } from '../../widgets/pager/PagerBar';
import { type Paging, usePageScroller, usePaging } from '../../widgets/pager/usePaging';
import { ToolButton } from '../../widgets/ToolButton';
import './CollectHistoryDialog.css';
import { type DayRange, history_summary, is_in_range } from './history';

const ANY_DAY: DayRange = { from: '', to: '' };

export function CollectHistoryDialog() {
  return useAppState('historyOpen') && <History />;
}

function History() {
  const app = useApp();
  const { answer: entries, loading } = useAnswer(db_list_history, (text) =>
    app.reportFailure(text, { log: '读取采集历史失败: ' }),
  );
  const [range, setRange] = useState(ANY_DAY);
  const shown = useMemo(
    () => entries?.filter((entry) => is_in_range(entry, range)) ?? [],
    [entries, range],
  );
  const paging = usePaging(shown, useState(20), [range]);
  const close = () => app.setOpen('historyOpen', false);

  return (
    <ModalDialog
      title="采集历史"
      size="wide"
      variant="cart"
      onClose={close}
      footer={<ActionButton onClick={close}>关闭</ActionButton>}
    >
      <div className="ost-bar">
        <h3 className="ost-page__title">采集历史</h3>
        <span className="ost-muted">{`共 ${entries?.length ?? 0} 次采集批次`}</span>
      </div>
      <RangeCard onApply={setRange} />
      <div className="ost-bar">
        <span className="ost-spacer">{`共 ${shown.length} 条`}</span>
        <span className="ost-note">仅展示历史摘要；当前缓存请在「采集数据」页查看</span>
      </div>
      <section className="ost-card ost-table-card">
        <HistoryTable paging={paging} loading={loading} />
        <PagerBar paging={paging} variant="brief">{`共 ${shown.length} 条`}</PagerBar>
      </section>
    </ModalDialog>
  );
}

function RangeCard({ onApply }: { onApply: (range: DayRange) => void }) {
  const [range, setRange] = useState(ANY_DAY);

  function apply(next: DayRange) {
    setRange(next);
    onApply({ ...next }); // a new one each time, so that the paging starts over
  }

  return (
    <div className="ost-card ost-bar history-range">
      采集日期
      <DateRange label="采集日期" {...range} onChange={(from, to) => setRange({ from, to })} />
      <span className="ost-spacer" />
      <ToolButton icon={RotateCcw} onClick={() => apply(ANY_DAY)}>
        重置
      </ToolButton>
      <ToolButton tone="primary" icon={Search} onClick={() => apply(range)}>
        查询
      </ToolButton>
    </div>
  );
}

interface TableProps {
  paging: Paging<CollectHistoryEntry>;
  loading: boolean;
}

function HistoryTable({ paging, loading }: TableProps) {
  const [, setScroller] = usePageScroller(paging);
  const entries = paging.rows;
  return (
    <div ref={setScroller} className="ost-table-card__scroller">
      <table className="ost-table history-table">
        <thead>
          <tr>
            <th style={{ width: 160 }}>采集时间</th>
            <th style={{ width: 72 }} className="is-center">
              条数
            </th>
            <th>来源/摘要</th>
            <th style={{ width: 88 }}>操作</th>
          </tr>
        </thead>
        <tbody>
          {entries.map((entry) => (
            <tr key={`${entry.batchId} ${entry.capturedAt}`}>
              <td>{entry.capturedAt || '—'}</td>
              <td className="is-center">
                {entry.itemCount > 0 ? entry.itemCount : entry.rows.length}
              </td>
              <td title={history_summary(entry)}>{history_summary(entry)}</td>
              <td />
            </tr>
          ))}
          {entries.length === 0 && (
            <tr>
              <td className="is-center ost-muted" colSpan={4}>
                {loading ? '加载中…' : '暂无采集历史，请先在主页完成采集'}
              </td>
            </tr>
          )}
        </tbody>
      </table>
    </div>
  );
}
