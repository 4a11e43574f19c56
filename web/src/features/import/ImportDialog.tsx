import { CloudUpload, Download } from 'lucide-react';
import { useState } from 'react';

import { choose_workbook_to_open, choose_workbook_to_save } from '../../api/fileDialogs';
import { import_example_save, import_template_save } from '../../api/import';
import { useToastClearOnOpen } from '../../api/toastClear';
import { useCoreEvent } from '../../api/useCoreEvent';
import { on_drag_drop, on_drag_enter, on_drag_leave, on_drag_over } from '../../api/window';
import { classes } from '../../lib/classes';
import { useBusy } from '../../lib/useBusy';
import { useApp } from '../../state/AppProvider';
import { ModalDialog } from '../../widgets/ModalDialog';
import { ToolButton } from '../../widgets/ToolButton';
import './import.css';
import { useFeedback } from './useFeedback';

const DOWNLOADS = [
  {
    title: '下载导入模板',
    hint: '空白模板，性别、婚姻、学历、状态等列为下拉选择，导入时按字典匹配',
    button: '下载模板',
    dialogTitle: '保存导入模板',
    fileName: '客户资料导入模板.xlsx',
    save: import_template_save,
    tip: '模板已保存：',
    log: '已下载客户资料导入模板: ',
  },
  {
    title: '下载导入示例文件',
    hint: '含 10 条模拟数据，可直接导入体验，或参照填写格式',
    button: '下载示例',
    dialogTitle: '保存导入示例文件',
    fileName: '客户资料导入示例.xlsx',
    save: import_example_save,
    tip: '示例文件已保存：',
    log: '已下载客户资料导入示例文件: ',
  },
];

const is_excel_path = (path: string) => /\.xlsx?$/i.test(path);

interface Props {
  start: (path: string) => Promise<void>;
  onClose: () => void;
}

export function ImportDialog({ start, onClose }: Props) {
  const app = useApp();
  useToastClearOnOpen();
  const feedback = useFeedback();
  const [busy, whileBusy] = useBusy();

  function take(path: string) {
    if (busy) return;
    if (!is_excel_path(path)) feedback.refuse('仅支持 .xlsx / .xls 格式的 Excel 文件');
    else void whileBusy(() => feedback.attempt(() => start(path)));
  }
  const dragOver = useDroppedFile(take);

  const pick = () =>
    void choose_workbook_to_open('选择要导入的 Excel 文件').then(
      (path) => path && take(path),
      (error: unknown) => feedback.refuse(String(error)),
    );

  async function download({ dialogTitle, fileName, save, tip, log }: (typeof DOWNLOADS)[number]) {
    const path = await choose_workbook_to_save(dialogTitle, fileName);
    if (!path) return undefined;
    await save(path);
    app.appendLog(log + path);
    return tip + path;
  }

  return (
    <ModalDialog title="导入客户资料" busy={busy} onClose={onClose}>
      <div className="import">
        <button
          type="button"
          className={classes('import__zone', dragOver && 'is-drag-over')}
          disabled={busy}
          onClick={pick}
        >
          <CloudUpload size={40} strokeWidth={1.5} />
          <b>{busy ? '正在读取文件…' : '拖拽、选择 Excel 文件到此处'}</b>
          <span className="ost-note ost-note--faint">支持 .xlsx，建议使用下方导入模板填写</span>
        </button>
        {feedback.line}
        {DOWNLOADS.map((file) => (
          <div key={file.title} className="import__download">
            <div className="ost-spacer">
              <h3>{file.title}</h3>
              <p className="ost-note">{file.hint}</p>
            </div>
            <ToolButton
              small
              icon={Download}
              disabled={busy}
              onClick={() => void feedback.attempt(() => download(file))}
            >
              {file.button}
            </ToolButton>
          </div>
        ))}
      </div>
    </ModalDialog>
  );
}

/** Says whether files are being dragged over the window. Of several, the first one counts. */
function useDroppedFile(onDrop: (path: string) => void): boolean {
  const app = useApp();
  const [over, setOver] = useState(false);
  useCoreEvent(on_drag_enter, () => setOver(true));
  useCoreEvent(on_drag_over, () => setOver(true));
  useCoreEvent(on_drag_leave, () => setOver(false));
  useCoreEvent(
    on_drag_drop,
    ({ paths: [path] }) => {
      setOver(false);
      if (path) onDrop(path);
    },
    (text) => app.appendLog(`监听文件拖拽失败: ${text}`),
  );
  return over;
}
