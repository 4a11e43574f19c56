import { ActionButton } from './ActionButton';

interface Props {
  changed: boolean;
  saving: boolean;
  onSave: () => void;
  onRevert: () => void;
  onClose: () => void;
}

/** The foot of a dialog that edits something. */
export function EditButtons({ changed, saving, onSave, onRevert, onClose }: Props) {
  const look = { style: { width: 120 }, disabled: saving };
  return (
    <>
      {changed && (
        <ActionButton {...look} variant="primary" onClick={onSave}>
          {saving ? '保存中…' : '保存'}
        </ActionButton>
      )}
      {/* The key: a press on 关闭 commits a date that was being typed, and must not end on 取消. */}
      <ActionButton key={String(changed)} {...look} onClick={changed ? onRevert : onClose}>
        {changed ? '取消' : '关闭'}
      </ActionButton>
    </>
  );
}
