import type { RefObject } from 'react';

import { is_composing } from '../lib/keys';
import { useWindowEvent } from '../lib/useWindowEvent';

/** Closes what floats above the page on Escape, and on a press outside it and its opener. */
export function useDismiss(
  floating: RefObject<Element | null>,
  opener: HTMLElement,
  onClose: () => void,
) {
  const onPress = ({ target }: MouseEvent) => {
    const isOn = (element: Element | null) => element?.contains(target as Node);
    if (!isOn(floating.current) && !isOn(opener)) onClose();
  };
  const onKey = (event: KeyboardEvent) => {
    if (event.key !== 'Escape' || is_composing(event)) return;
    event.preventDefault(); // the dialog underneath stays
    opener.focus();
    onClose();
  };
  useWindowEvent('mousedown', onPress, { capture: true });
  useWindowEvent('keydown', onKey, { capture: true });
}
