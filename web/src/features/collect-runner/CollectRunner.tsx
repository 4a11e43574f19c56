import { useState } from 'react';

import { collect_start, type CollectProgress, on_collect_progress } from '../../api/collect';
import { get_biz_cookie, probe_biz_login } from '../../api/portal';
import { useJob } from '../../api/useJob';
import { useApp, useAppChange, useAppState } from '../../state/AppProvider';
import type { AppStore } from '../../state/AppStore';
import { CollectProgressDialog } from './CollectProgressDialog';

const PAGE_SIZE = 50;

const NOT_BEGUN: CollectProgress = {
  pageNo: 0,
  totalPages: 0,
  totalResults: 0,
  cachedCount: 0,
  message: '',
  done: false,
  cancelled: false,
  failed: false,
};

/** The last page says `done` before the list is stored, so only the command's answer ends a run. */
const RUNNING = { done: false };

/** Starts a collection for each request, and shows it. */
export function CollectRunner() {
  const app = useApp();
  const open = useAppState('collectUiOpen');
  const [end, setEnd] = useState<Partial<CollectProgress>>(RUNNING);
  const job = useJob(on_collect_progress, {
    onProgress: (progress) => open && announce(app, progress),
    onListenFailure: (text) => app.appendLog(`监听采集进度失败: ${text}`),
  });

  async function collect(request: number) {
    const isCurrent = () => app.state.collectRequestId === request;
    const { useMock } = app.state;
    const cookie = useMock ? '' : await signed_in_cookie(app, isCurrent);
    if (cookie === undefined) return;

    setEnd(RUNNING);
    app.setOpen('collectUiOpen', true);
    app.appendLog(useMock ? '开始采集列表（Mock）…' : '开始采集列表…');
    try {
      await job.run(() => collect_start(PAGE_SIZE, useMock, cookie));
      if (!isCurrent()) return;
      setEnd({ done: true });
      app.bumpCacheRefresh();
    } catch (error) {
      if (!isCurrent()) return;
      const message = String(error);
      const cancelled = message.includes('取消');
      setEnd({ message, cancelled, failed: !cancelled });
      if (!cancelled) app.appendLog(`采集失败: ${message}`);
    }
  }
  useAppChange('collectRequestId', (request) => void collect(request));

  function close() {
    app.setOpen('collectUiOpen', false);
    app.setModule('cache');
  }

  const progress = { ...NOT_BEGUN, ...job.progress, ...end };
  return (
    open && (
      <CollectProgressDialog progress={progress} phase={phase_of(job.progress)} onClose={close} />
    )
  );
}

/** What the last payload says the run is doing; empty before the first. */
function phase_of(last: CollectProgress | undefined): string {
  if (!last) return '';
  if (last.cancelled) return '已取消采集';
  if (last.failed) return last.message || '采集失败';
  return last.done ? '采集完成' : last.message;
}

/** The portal's cookie, once the session has proved alive. Otherwise the agent is told why not. */
async function signed_in_cookie(app: AppStore, isCurrent: () => boolean) {
  let cookie = '';
  try {
    const { loggedIn, name, empNo, shopSynced, error } = await probe_biz_login();
    if (loggedIn && isCurrent()) {
      app.setAuthLoggedIn(name, empNo);
      if (shopSynced) app.appendLog('采集前商城会话已就绪');
      else if (error) app.appendLog(`采集前商城换票失败：${error}`);
      cookie = (await get_biz_cookie().catch(() => '')).trim();
    }
  } catch (error) {
    if (isCurrent()) app.reportFailure(error);
    return undefined;
  }
  if (!isCurrent()) return undefined;
  if (!cookie) app.pushToast('请先扫码登录业务系统');
  return cookie || undefined;
}

function announce(app: AppStore, progress: CollectProgress) {
  const { pageNo, totalPages, cachedCount, message } = progress;
  app.appendLog(`采集 p${pageNo}/${totalPages || '?'} · 缓存 ${cachedCount} · ${message}`);
  if (progress.cancelled) app.pushToast('采集已取消');
  else if (progress.failed) app.reportFailure(message, { fallback: '采集失败' });
}
