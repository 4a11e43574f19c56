import { useLayoutEffect } from 'react';

/** An event of the browser's window, by which a dialog that opens removes the toast. */
export const TOAST_CLEAR = 'ost:toast-clear';

export function dispatch_toast_clear() {
  window.dispatchEvent(new Event(TOAST_CLEAR));
}

/** Clears as the dialog is drawn: any later, and it could take the toast of a quick failure. */
export function useToastClearOnOpen(open = true) {
  useLayoutEffect(() => {
    if (open) dispatch_toast_clear();
  }, [open]);
}
