import {
  createContext,
  type ReactNode,
  use,
  useEffect,
  useEffectEvent,
  useState,
  useSyncExternalStore,
} from 'react';

import type { AppState } from './AppState';
import { AppStore } from './AppStore';

const AppContext = createContext<AppStore | null>(null);

export function AppProvider({ children }: { children: ReactNode }) {
  const [app] = useState(() => new AppStore());
  useEffect(() => app.start(), [app]);
  return <AppContext value={app}>{children}</AppContext>;
}

/** The operations. This alone never redraws a component. */
export function useApp(): AppStore {
  const app = use(AppContext);
  if (!app) throw new Error('useApp must be used within AppProvider');
  return app;
}

/** One value of the shared state. Only its change redraws the component. */
export function useAppState<Key extends keyof AppState>(key: Key): AppState[Key] {
  const app = useApp();
  return useSyncExternalStore(app.subscribe, () => app.state[key]);
}

/** Acts on each later change of one value. */
export function useAppChange<Key extends keyof AppState>(
  key: Key,
  onChange: (value: AppState[Key]) => void,
) {
  const app = useApp();
  const handle = useEffectEvent(onChange);
  useEffect(() => app.watch(key, (value) => handle(value)), [app, key]);
}
