import { Check } from 'lucide-react';
import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';

import { classes } from '../../lib/classes';
import { on_keys } from '../../lib/keys';
import { clamp } from '../../lib/numbers';
import { useDismiss } from '../useDismiss';
import { place_list } from './placeList';

export interface SelectOption {
  value: string;
  label: string;
}

interface Props {
  id: string;
  trigger: HTMLElement;
  label: string;
  size: 'md' | 'sm';
  options: readonly SelectOption[];
  value: string;
  onChoose: (value: string) => void;
  onClose: () => void;
}

/** The open list of a select. */
export function OptionList({ id, trigger, label, size, options, value, onChoose, onClose }: Props) {
  const list = useRef<HTMLUListElement>(null);
  const selected = options.findIndex((option) => option.value === value);
  const [active, setActive] = useState(Math.max(selected, 0));
  const [place, setPlace] = useState(() =>
    place_list(trigger.getBoundingClientRect(), 0, size, window),
  );
  useDismiss(list, trigger, onClose);

  useLayoutEffect(() => {
    const follow = () => {
      const width = list.current?.offsetWidth ?? 0;
      setPlace(place_list(trigger.getBoundingClientRect(), width, size, window));
    };
    follow();
    list.current?.focus({ preventScroll: true });
    addEventListener('resize', follow);
    addEventListener('scroll', follow, true);
    return () => {
      removeEventListener('resize', follow);
      removeEventListener('scroll', follow, true);
    };
  }, [trigger, size]);

  useEffect(() => {
    list.current?.children[active]?.scrollIntoView({ block: 'nearest' });
  }, [active]);

  const leave = (chosen?: SelectOption) => {
    trigger.focus({ preventScroll: true });
    if (chosen) onChoose(chosen.value);
    onClose();
  };
  const move = (step: number) => () => setActive(clamp(active + step, 0, options.length - 1));

  return createPortal(
    <ul
      ref={list}
      id={id}
      className={`select-list select-list--${size} ost-thin-scrollbar`}
      style={place}
      role="listbox"
      aria-label={label}
      aria-activedescendant={`${id}-${active}`}
      tabIndex={-1}
      onKeyDown={on_keys({
        ArrowDown: move(1),
        ArrowUp: move(-1),
        Enter: () => leave(options[active]),
        Tab: () => leave(),
      })}
    >
      {options.map((option, index) => (
        <li
          key={index}
          id={`${id}-${index}`}
          className={classes('select-list__option', index === active && 'is-active')}
          role="option"
          aria-selected={index === selected}
          onMouseMove={() => setActive(index)}
          onClick={() => leave(option)}
        >
          <span className="ost-ellipsis">{option.label}</span>
          {index === selected && <Check size={14} />}
        </li>
      ))}
    </ul>,
    document.body,
  );
}
