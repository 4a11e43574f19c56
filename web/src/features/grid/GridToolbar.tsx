import { FunnelX, Plus, Trash2 } from 'lucide-react';
import { type ReactNode, useState } from 'react';

import { useBusy } from '../../lib/useBusy';
import { useApp } from '../../state/AppProvider';
import { ConfirmDialog } from '../../widgets/ConfirmDialog';
import { ToolButton } from '../../widgets/ToolButton';
import { ZoomControl } from '../../widgets/zoom/ZoomControl';
import type { Column } from './columnSet';
import { ColumnSettingsPopover } from './ColumnSettingsPopover';
import type { StoredRow } from './RowList';
import type { GridControl } from './useGrid';

interface Props<Row extends StoredRow, C extends Column> {
  grid: GridControl<Row, C>;
  /** What the rows are called. */
  noun: string;
  deleteQuestion: (count: number) => string;
  zoomLabel?: string;
  /** Holds back adding and deleting. */
  busy: boolean;
  onAdd: () => void;
  /** The page's own buttons. */
  children: ReactNode;
}

export function GridToolbar<Row extends StoredRow, C extends Column>(props: Props<Row, C>) {
  const { grid, noun, busy } = props;
  const app = useApp();
  const [doomed, setDoomed] = useState<number[]>([]);
  const [deleting, whileDeleting] = useBusy();

  async function deleteRows() {
    try {
      await grid.list.delete(doomed);
      setDoomed([]);
      app.pushToast(`已删除 ${doomed.length} 条`, 'success');
      app.appendLog(`删除${noun} ${doomed.length} 条`);
    } catch (error) {
      app.reportFailure(error, { fallback: '删除失败' });
    }
  }

  return (
    <div className="ost-bar">
      <ToolButton tone="primary" icon={Plus} disabled={busy} onClick={props.onAdd}>
        新增行
      </ToolButton>
      <ToolButton
        tone="danger"
        icon={Trash2}
        title={`删除已勾选的${noun}`}
        disabled={busy || grid.checked.size === 0}
        onClick={() => setDoomed([...grid.checked])}
      >
        删除所选
      </ToolButton>
      {props.children}
      {grid.filters.size > 0 && (
        <ToolButton icon={FunnelX} title="清除所有列筛选" onClick={grid.clearFilters}>
          清除筛选
        </ToolButton>
      )}
      <span className="ost-spacer" />
      <ZoomControl label={props.zoomLabel} zoom={grid.zoom} onChange={grid.setZoom} />
      <ColumnSettingsPopover
        columns={grid.allColumns}
        layout={grid.layout}
        onChange={grid.setLayout}
        onHide={(column) => grid.setFilter(column)}
        onBlocked={() => app.pushToast('至少保留一列')}
      />
      <ConfirmDialog
        open={doomed.length > 0}
        title={`删除${noun}`}
        message={props.deleteQuestion(doomed.length)}
        yesText="确认删除"
        noText="再想想"
        busy={deleting}
        onConfirm={() => void whileDeleting(deleteRows)}
        onCancel={() => setDoomed([])}
      />
    </div>
  );
}
