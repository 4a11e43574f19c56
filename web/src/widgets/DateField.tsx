import { CalendarDays } from 'lucide-react';
import { useRef, useState } from 'react';

import { LAST_DATE, normalize_date_input } from '../lib/dates';
import { on_keys } from '../lib/keys';
import './DateField.css';
import { IconButton } from './IconButton';

interface Props {
  /** Its accessible name. */
  label: string;
  value: string;
  /** With YYYY-MM-DD, or with nothing for a cleared date. */
  onChange: (value: string) => void;
  field?: string;
}

export function DateField({ label, value, onChange, field }: Props) {
  const [typed, setTyped] = useState<string | null>(null);
  const picker = useRef<HTMLInputElement>(null);
  const date = normalize_date_input(value);

  function commit() {
    if (typed === null) return;
    const normalized = normalize_date_input(typed);
    if (normalized || typed.trim() === '') onChange(normalized);
    setTyped(null);
  }

  function openPicker() {
    if (!picker.current) return;
    picker.current.value = date;
    try {
      picker.current.showPicker();
    } catch {
      picker.current.focus();
    }
  }

  return (
    <span className="date-field">
      <input
        className="ost-input"
        aria-label={label}
        data-field={field}
        placeholder="yyyy-MM-dd"
        value={typed ?? (date || value)}
        onChange={(event) => setTyped(event.target.value)}
        onBlur={commit}
        onKeyDown={on_keys({
          Enter: (event) => event.currentTarget.blur(),
          Escape: typed === null ? undefined : () => setTyped(null),
        })}
      />
      <IconButton
        className="date-field__button"
        label="选择日期"
        icon={CalendarDays}
        tabIndex={-1}
        onClick={openPicker}
      />
      <input
        ref={picker}
        className="date-field__picker"
        type="date"
        min="1900-01-01"
        max={LAST_DATE}
        tabIndex={-1}
        aria-hidden
        // React's onChange would miss a date that equals the one it saw last.
        onInput={(event) => onChange(event.currentTarget.value)}
      />
    </span>
  );
}

interface RangeProps {
  label: string;
  from: string;
  to: string;
  onChange: (from: string, to: string) => void;
}

export function DateRange({ label, from, to, onChange }: RangeProps) {
  return (
    <span className="ost-bar">
      <DateField label={`${label}起`} value={from} onChange={(date) => onChange(date, to)} />
      至
      <DateField label={`${label}止`} value={to} onChange={(date) => onChange(from, date)} />
    </span>
  );
}
