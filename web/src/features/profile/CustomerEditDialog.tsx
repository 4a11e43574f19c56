import { useCallback, useState, useSyncExternalStore } from 'react';

import { type CustRow, db_cust_detail } from '../../api/profiles';
import { useToastClearOnOpen } from '../../api/toastClear';
import { useAnswer } from '../../api/useAnswer';
import { ignore } from '../../lib/ignore';
import { useBusy } from '../../lib/useBusy';
import { useApp } from '../../state/AppProvider';
import { ConfirmDiscard } from '../../widgets/ConfirmDialog';
import { EditButtons } from '../../widgets/EditButtons';
import { ModalDialog } from '../../widgets/ModalDialog';
import { NEUTRAL_ZOOM } from '../../widgets/zoom/useCtrlWheelZoom';
import { ZoomBox } from '../../widgets/zoom/ZoomBox';
import { ZoomControl } from '../../widgets/zoom/ZoomControl';
import './CustomerEditDialog.css';
import { next_write } from './draft';
import { ProfileEditor } from './ProfileEditor';
import { ProfileForm } from './ProfileForm';

interface Props {
  customerId: number;
  /** Kept by the owner, as the dialog's maximised state. */
  maximized: [boolean, (maximized: boolean) => void];
  onClose: () => void;
  onCustomerChanged?: (customer: CustRow) => void;
}

const hear_nothing = () => ignore;

export function CustomerEditDialog({ customerId, maximized, onClose, onCustomerChanged }: Props) {
  const app = useApp();
  useToastClearOnOpen();
  const load = useCallback(
    async () => new ProfileEditor(customerId, await db_cust_detail(customerId)),
    [customerId],
  );
  const editor = useAnswer(load, (text) => {
    app.reportFailure(text, { fallback: '加载客户资料失败' });
    onClose();
  }).answer;
  const draft = useSyncExternalStore(editor?.subscribe ?? hear_nothing, () => editor?.state);
  const [zoom, setZoom] = useState(NEUTRAL_ZOOM);
  const [saving, whileSaving] = useBusy();
  const [asking, setAsking] = useState(false);

  const customer = draft?.edited.customer[0];
  const name = customer?.fields['name']?.trim();
  const changed = draft !== undefined && next_write(draft) !== undefined;
  const close = changed ? () => setAsking(true) : onClose;

  async function save() {
    try {
      await editor?.save(onCustomerChanged);
    } catch (error) {
      app.reportFailure(error, { fallback: '保存失败' });
    }
  }

  const footer = (
    <>
      <span className="ost-note ost-spacer">按住 Ctrl 滚动滚轮可缩放</span>
      <EditButtons
        {...{ changed, saving, onClose }}
        onSave={() => void whileSaving(save)}
        onRevert={() => editor?.revert()}
      />
    </>
  );

  return (
    <ModalDialog
      title={name ? `编辑客户资料 - ${name}` : '编辑客户资料'}
      size="xl"
      variant="cart"
      maximized={maximized}
      busy={saving}
      headerExtra={<ZoomControl zoom={zoom} onChange={setZoom} />}
      footer={footer}
      onClose={close}
    >
      <ZoomBox zoom={zoom} setZoom={setZoom}>
        {editor && customer ? (
          <ProfileForm editor={editor} customer={customer} profile={draft.edited} />
        ) : (
          <p className="ost-empty">加载中…</p>
        )}
      </ZoomBox>
      <ConfirmDiscard open={asking} onDiscard={onClose} onCancel={() => setAsking(false)} />
    </ModalDialog>
  );
}
