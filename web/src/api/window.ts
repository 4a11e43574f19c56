import { ignore } from '../lib/ignore';
import { core_event, in_shell, invoke } from './bridge';

const control = (name: string) => () => invoke(`window:${name}`).catch(ignore);

export const minimize_window = control('minimize');
export const maximize_window = control('maximize');
export const unmaximize_window = control('unmaximize');
export const close_window = control('close');
export const is_window_maximized = () => invoke<boolean>('window:is_maximized').catch(() => false);

export const on_window_resized = core_event('window:resized');
/** By the desktop's means. The shell waits a moment for the page to close the window itself. */
export const on_close_requested = core_event('window:close-requested');
export const on_drag_enter = core_event('window:drag-enter');
export const on_drag_over = core_event('window:drag-over');
export const on_drag_leave = core_event('window:drag-leave');
export const on_drag_drop = core_event<{ paths: string[] }>('window:drag-drop');

/** A native dialog can open behind a frameless window that is maximised. */
export async function run_with_window_restored<T>(action: () => Promise<T>): Promise<T> {
  if (!in_shell() || !(await is_window_maximized())) return action();
  await unmaximize_window();
  try {
    return await action();
  } finally {
    await maximize_window();
  }
}
