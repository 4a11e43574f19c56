import { ChevronDown } from 'lucide-react';
import { useId, useState } from 'react';

import { classes } from '../../lib/classes';
import { on_keys } from '../../lib/keys';
import './DropdownSelect.css';
import { OptionList, type SelectOption } from './OptionList';

export type { SelectOption };

interface Props {
  /** Its accessible name. */
  label: string;
  value: string;
  options: readonly SelectOption[];
  onChange: (value: string) => void;
  size?: 'md' | 'sm';
  defaultOpen?: boolean;
  /** Each time the list closes, with or without a choice. */
  onClose?: () => void;
  className?: string;
}

export function DropdownSelect(props: Props) {
  const { label, value, options, size = 'md' } = props;
  const [trigger, setTrigger] = useState<HTMLElement | null>(null);
  const [open, setOpen] = useState(props.defaultOpen ?? false);
  const listId = useId();
  const shown = options.find((option) => option.value === value) ?? options[0];

  const close = () => {
    setOpen(false);
    props.onClose?.();
  };

  return (
    <>
      <button
        ref={setTrigger}
        type="button"
        className={classes(`select select--${size}`, props.className)}
        aria-label={label}
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? listId : undefined}
        onClick={() => (open ? close() : setOpen(true))}
        onKeyDown={on_keys({ ArrowDown: () => setOpen(true) })}
      >
        <span className="ost-ellipsis">{shown?.label}</span>
        <ChevronDown className="select__chevron" size={14} />
      </button>
      {open && trigger && (
        <OptionList
          {...{ trigger, label, size, options, value }}
          id={listId}
          onChoose={props.onChange}
          onClose={close}
        />
      )}
    </>
  );
}
