import { useApp, useAppState } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';
import { Layer } from '../../widgets/Layer';
import './update.css';

/** Blocks the window for the rest of the run, once this version may no longer be used. */
export function ForceUpdateOverlay() {
  const app = useApp();
  const update = useAppState('updateInfo');
  if (!update?.forceUpdate) return null;

  return (
    <Layer level="forced" label="需要更新" className="notice force-update">
      <h2 className="notice__heading">需要更新</h2>
      <p className="notice__text">
        {`版本已升级至 V${update.latestVersion || '—'}，当前版本已不支持，请更新再继续使用。`}
      </p>
      <div className="force-update__buttons">
        <ActionButton
          variant="primary"
          disabled={!update.downloadUrl}
          onClick={() => app.openUpdateDownload()}
        >
          立即更新
        </ActionButton>
        {update.changelogUrl && (
          <ActionButton onClick={() => app.setOpen('changelogOpen', true)}>版本说明</ActionButton>
        )}
      </div>
    </Layer>
  );
}
