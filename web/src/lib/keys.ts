import type { KeyboardEvent as ReactKeyboardEvent } from 'react';

/** While an input method composes, Enter and Escape belong to it. */
export function is_composing(event: KeyboardEvent): boolean {
  // The key that begins or ends a composition may lack the flag, but it has this code.
  // eslint-disable-next-line @typescript-eslint/no-deprecated
  return event.isComposing || event.keyCode === 229;
}

/** A key handler from key name to action. A key that has an action does nothing else. */
export function on_keys<Target extends Element>(
  actions: Partial<Record<string, (event: ReactKeyboardEvent<Target>) => void>>,
) {
  return (event: ReactKeyboardEvent<Target>) => {
    const action = actions[event.key];
    if (!action || is_composing(event.nativeEvent)) return;
    event.preventDefault();
    action(event);
  };
}
