import { useState } from 'react';

import {
  cancel_update_download,
  launch_update_installer,
  on_update_download_progress,
  start_update_download,
  type UpdateDownloadProgress,
} from '../../api/update';
import { useJob } from '../../api/useJob';
import { ignore } from '../../lib/ignore';
import { clamp } from '../../lib/numbers';
import { useApp, useAppChange, useAppState } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';
import { ProgressBar, ProgressDialog } from '../../widgets/progress/ProgressDialog';
import './update.css';

/** Downloads the installer each time that it opens, and offers to start it. */
export function UpdateDownloadDialog() {
  const app = useApp();
  const open = useAppState('updateDownloadOpen');
  const forced = useAppState('forceUpdateRequired');
  const { downloadUrl = '', fileName = '' } = useAppState('updateInfo') ?? {};
  const { progress, run } = useJob(on_update_download_progress, {
    onProgress({ finished, ok, localPath, message }) {
      // Once closed, as by a cancel, the dialog no longer follows the download.
      if (!finished || !app.state.updateDownloadOpen) return;
      app.appendLog(ok ? `更新包下载完成: ${localPath || fileName}` : `更新下载结束: ${message}`);
    },
    onListenFailure: (text) => app.appendLog(`监听下载进度失败: ${text}`),
  });

  useAppChange('updateDownloadOpen', (opened) => {
    if (!opened) return;
    run(() => start_update_download(downloadUrl, fileName)).catch((error: unknown) => {
      app.closeUpdateDownload();
      app.reportFailure(error, { log: '开始下载失败: ' });
    });
  });

  if (!open) return null;
  const ending = progress?.ok ? '下载完成' : '下载结束';
  return (
    <ProgressDialog
      title={progress?.finished ? ending : '正在下载更新'}
      head="accent"
      level={forced ? 'above-forced' : 'download'}
      className="update-download"
    >
      {progress?.finished && !progress.ok ? (
        <p className="ost-note ost-note--danger">{progress.message || '下载失败'}</p>
      ) : (
        <Download progress={progress} fileName={fileName} hasAddress={downloadUrl !== ''} />
      )}
      <div className="progress__actions">
        <Buttons progress={progress} />
      </div>
    </ProgressDialog>
  );
}

interface Props {
  progress: UpdateDownloadProgress | undefined;
}

function Download({
  progress,
  fileName,
  hasAddress,
}: Props & { fileName: string; hasAddress: boolean }) {
  const ready = progress?.finished;
  return (
    <>
      <ProgressBar percent={ready ? 100 : clamp(progress?.percent ?? 0, 0, 100)} />
      <p className="update-download__phase">
        {ready ? '安装包已就绪' : progress?.phase || '准备下载…'}
      </p>
      <p className="ost-note">{progress?.message || (hasAddress && '正在下载新版本安装包')}</p>
      {fileName && <p className="ost-note ost-note--faint">{fileName}</p>}
    </>
  );
}

function Buttons({ progress }: Props) {
  const app = useApp();
  const [launching, setLaunching] = useState(false);
  const close = () => app.closeUpdateDownload();

  function cancel() {
    cancel_update_download().catch(ignore);
    close();
  }

  // After a success the program ends, so the button stays as it is.
  function launch(localPath: string) {
    setLaunching(true);
    launch_update_installer(localPath).catch((error: unknown) => {
      setLaunching(false);
      app.reportFailure(error, { log: '启动安装失败: ' });
    });
  }

  if (!progress?.finished) return <ActionButton onClick={cancel}>取消</ActionButton>;
  if (!progress.ok) {
    return (
      <ActionButton variant="primary" onClick={close}>
        关闭
      </ActionButton>
    );
  }
  return (
    <>
      <ActionButton onClick={close}>稍后安装</ActionButton>
      <ActionButton
        variant="primary"
        disabled={launching}
        onClick={() => launch(progress.localPath)}
      >
        {launching ? '正在启动…' : '开始安装'}
      </ActionButton>
    </>
  );
}
