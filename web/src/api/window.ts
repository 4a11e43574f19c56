import { subscribe } from './bridge';

export const appWindow = {
  minimize: () => window.ostrel.invoke('window:minimize'),
  maximize: () => window.ostrel.invoke('window:maximize'),
  unmaximize: () => window.ostrel.invoke('window:unmaximize'),
  close: () => window.ostrel.invoke('window:close'),
  isMaximized: () => window.ostrel.invoke('window:is_maximized') as Promise<boolean>,
  onResized: (handler: () => void) => subscribe('window:resized', handler),
};
