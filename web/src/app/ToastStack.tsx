import { classes } from '../lib/classes';
import { useApp, useAppState } from '../state/AppProvider';
import './ToastStack.css';

export function ToastStack() {
  const app = useApp();
  const toasts = useAppState('toasts');
  // The layers of an update would hide the toast that tells of its failure.
  const forced = useAppState('forceUpdateRequired');
  const downloading = useAppState('updateDownloadOpen');
  const besidePortal = useAppState('loginReturn') !== null;
  const blocked = useAppState('bizEmbedBlocked');
  if (toasts.length === 0) return null;

  return (
    <div
      className={classes(
        'toast-stack',
        (forced || downloading) && 'is-raised',
        besidePortal && !blocked && 'is-aside',
      )}
    >
      {toasts.map(({ id, message, kind, leaving }) => (
        <div
          key={id}
          className={classes(`toast toast--${kind}`, leaving && 'is-leaving')}
          role="status"
          aria-live="polite"
          title={message}
          onClick={() => app.dismissToast(id)}
        >
          {message}
        </div>
      ))}
    </div>
  );
}
