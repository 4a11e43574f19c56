import { Copy, Square, X } from 'lucide-react';
import type { ReactNode } from 'react';

import { classes } from '../lib/classes';
import { ActionButton } from './ActionButton';
import { Layer, type Level } from './Layer';
import './ModalDialog.css';

interface Props {
  title: string;
  onClose: () => void;
  size?: 'default' | 'wide' | 'xl';
  variant?: 'default' | 'cart';
  level?: Level;
  /** What asks to close it, besides its own button. */
  closesOn?: 'backdrop' | 'escape';
  /** While busy, nothing closes it. */
  busy?: boolean;
  /** Given, the dialog can be maximised. Its owner keeps the state, so that it outlives a closing. */
  maximized?: [boolean, (maximized: boolean) => void];
  headerExtra?: ReactNode;
  footer?: ReactNode;
  className?: string;
  children: ReactNode;
}

export function ModalDialog(props: Props) {
  const { title, size = 'default', variant = 'default', closesOn = 'backdrop', footer } = props;
  const [maximized, setMaximized] = props.maximized ?? [false, undefined];
  const close = props.busy ? undefined : props.onClose;
  const resizeLabel = maximized ? '还原' : '最大化';

  return (
    <Layer
      level={props.level ?? 'dialog'}
      label={title}
      className={classes(
        `modal modal--${size}`,
        variant === 'cart' && 'modal--cart',
        maximized && 'is-maximized',
        props.className,
      )}
      onBackdropClick={closesOn === 'backdrop' ? close : undefined}
      onEscape={closesOn === 'escape' ? close : undefined}
    >
      <header className="modal__head">
        <h2 className="modal__title ost-ellipsis">{title}</h2>
        {props.headerExtra}
        {setMaximized && (
          <ActionButton
            variant="ghost"
            aria-label={resizeLabel}
            title={resizeLabel}
            icon={maximized ? Copy : Square}
            onClick={() => setMaximized(!maximized)}
          />
        )}
        <ActionButton
          variant="ghost"
          aria-label="关闭"
          title="关闭"
          disabled={!close}
          onClick={close}
        >
          <X size={16} />
        </ActionButton>
      </header>
      <div className="modal__body">{props.children}</div>
      {footer && <footer className="modal__foot">{footer}</footer>}
    </Layer>
  );
}
