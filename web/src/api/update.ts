import { core_event, invoke } from './bridge';

export interface UpdateCheckResult {
  hasUpdate: boolean;
  forceUpdate: boolean;
  latestVersion: string;
  downloadUrl: string;
  fileName: string;
  changelogUrl: string;
  message: string;
}

export interface UpdateDownloadProgress {
  percent: number;
  phase: string;
  finished: boolean;
  ok: boolean;
  message: string;
  localPath: string;
}

let pendingCheck: Promise<UpdateCheckResult> | undefined;

/** Whoever asks while a check is under way shares its answer. */
export function check_for_update_once(): Promise<UpdateCheckResult> {
  pendingCheck ??= invoke<UpdateCheckResult>('check_for_update').finally(() => {
    pendingCheck = undefined;
  });
  return pendingCheck;
}

export const start_update_download = (url: string, fileName: string) =>
  invoke('start_update_download', { url, fileName });
export const cancel_update_download = () => invoke('cancel_update_download');
/** Without a path, the installer that was downloaded last. */
export const launch_update_installer = (localPath: string) =>
  invoke('launch_update_installer', { localPath: localPath || null });

export const on_update_download_progress = core_event<UpdateDownloadProgress>(
  'update-download-progress',
);
