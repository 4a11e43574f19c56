import { Lock, LockOpen, Pin } from 'lucide-react';

import './FlagButtons.css';
import { IconButton } from './IconButton';

interface Props {
  active: boolean;
  onClick: () => void;
}

export function PinFlagButton({ active, onClick }: Props) {
  return (
    <IconButton
      className="flag-button flag-button--pin"
      label={active ? '取消置顶' : '置顶'}
      icon={Pin}
      aria-pressed={active}
      onClick={onClick}
    />
  );
}

export function LockFlagButton({ active, onClick }: Props) {
  return (
    <IconButton
      className="flag-button flag-button--lock"
      label={active ? '取消锁定' : '锁定（禁止删除）'}
      icon={active ? Lock : LockOpen}
      aria-pressed={active}
      onClick={onClick}
    />
  );
}
