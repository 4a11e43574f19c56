import { Check, Eye } from 'lucide-react';

import { IconButton } from '../IconButton';
import { Popover, useOpener } from '../Popover';
import { zoom_levels } from './useCtrlWheelZoom';
import './zoom.css';

interface Props {
  zoom: number;
  onChange: (zoom: number) => void;
  label?: string;
}

function reveal(item: HTMLElement | null) {
  item?.focus({ preventScroll: true });
  item?.scrollIntoView({ block: 'nearest' });
}

export function ZoomControl({ zoom, onChange, label = '缩放' }: Props) {
  const { opener, close, buttonProps } = useOpener();
  return (
    <>
      <IconButton
        {...buttonProps}
        className="icon-button--tool zoom-button"
        label={label}
        title={undefined}
        data-tip={`缩放 ${zoom}%`}
        aria-haspopup="listbox"
        icon={Eye}
        iconSize={18}
      />
      {opener && (
        <Popover
          className="zoom-list"
          role="listbox"
          aria-label="缩放"
          opener={opener}
          width={132}
          onClose={close}
        >
          {zoom_levels.map((level) => (
            <button
              key={level}
              ref={level === zoom ? reveal : undefined}
              type="button"
              className="zoom-list__item"
              role="option"
              aria-selected={level === zoom}
              onClick={() => {
                onChange(level);
                close();
              }}
            >
              {`${level}%`}
              {level === zoom && <Check size={14} />}
            </button>
          ))}
        </Popover>
      )}
    </>
  );
}
