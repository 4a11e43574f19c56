import { useEffect, useState } from 'react';

import { appWindow } from '../../api/window';

export function useMaximized(): boolean {
  const [maximized, setMaximized] = useState(false);

  useEffect(() => {
    const refresh = () => void appWindow.isMaximized().then(setMaximized);
    const unsubscribe = appWindow.onResized(refresh);
    refresh();
    return unsubscribe;
  }, []);

  return maximized;
}
