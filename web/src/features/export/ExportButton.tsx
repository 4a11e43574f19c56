import { FileSpreadsheet } from 'lucide-react';
import { useRef, useState } from 'react';

import {
  export_order_with_progress,
  type ExportProgress,
  on_export_progress,
} from '../../api/cart';
import { choose_workbook_to_save } from '../../api/fileDialogs';
import { useJob } from '../../api/useJob';
import { today_text } from '../../lib/dates';
import { unique_id } from '../../lib/uniqueId';
import { useBusy } from '../../lib/useBusy';
import { useApp } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';
import { ending_of } from '../../widgets/progress/ProgressDialog';
import { ExportProgressDialog } from './ExportProgressDialog';

const SIGNED_OUT = /请先登录|请先扫码|未登录|未找到用户|用户信息/;

/** The agent's name comes from the portal, and must not steer the dialog to another folder. */
function default_file_name(agent: string, total: number): string {
  return `客户资料_${agent}_${total}人_${today_text()}.xlsx`.replace(/[\\/:*?"<>|]/g, '_');
}

function ending_line(progress: ExportProgress): string {
  const { message, okCount, failCount } = progress;
  const state = { succeeded: '成功', cancelled: '已取消', failed: '失败' }[ending_of(progress)];
  return `导出结束: ${message || state} 成功=${okCount} 失败=${failCount}`;
}

/** Exports the whole cart, which holds `total` customers. */
export function ExportButton({ total }: { total: number }) {
  const app = useApp();
  const [exporting, whileExporting] = useBusy();
  const [shown, setShown] = useState(false);
  // The end is told once, by its payload or, when that was missed, by the command's answer.
  const endTold = useRef(true);
  const tellEnd = (progress: ExportProgress) => {
    if (endTold.current) return;
    endTold.current = true;
    app.appendLog(ending_line(progress));
  };
  const job = useJob(on_export_progress, {
    onProgress: (progress) => progress.finished && tellEnd(progress),
    onListenFailure: (text) => app.appendLog(`监听导出进度失败: ${text}`),
  });

  async function export_cart() {
    try {
      const fileName = default_file_name(app.state.authName, total);
      const path = await choose_workbook_to_save('请选择导出文件保存位置', fileName);
      if (!path) return;
      setShown(true);
      endTold.current = false;
      const result = await job.run(
        () => export_order_with_progress(unique_id(), path),
        (last) => last,
      );
      tellEnd(result);
      if (!result.cancelled) app.appendLog(`已导出: ${path}`);
    } catch (error) {
      setShown(false);
      if (SIGNED_OUT.test(String(error))) app.pushToast('请先登录');
      else app.reportFailure(error, { fallback: '导出失败' });
    }
  }

  return (
    <>
      <ActionButton
        variant="primary"
        icon={FileSpreadsheet}
        disabled={exporting || total === 0}
        onClick={() => void whileExporting(export_cart)}
      >
        {exporting ? '导出中…' : '导出数据'}
      </ActionButton>
      {shown && (
        <ExportProgressDialog
          progress={job.progress}
          expectedTotal={total}
          onClose={() => setShown(false)}
        />
      )}
    </>
  );
}
