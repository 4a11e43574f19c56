import { useEffect, useState } from 'react';

import { useApp, useAppChange } from '../../state/AppProvider';
import { RowList, type RowSource, type StoredRow } from './RowList';

/**
 * A page's rows: loaded when it appears and when their owner may have changed, and written when it
 * is left or the window closes. Only the first `source` counts.
 */
export function useRowList<Row extends StoredRow>(source: RowSource<Row>): RowList<Row> {
  const app = useApp();
  const [list] = useState(() => new RowList(source));
  useAppChange('authLoggedIn', () => void list.load());
  useEffect(() => {
    void list.load();
    const forget = app.beforeClose(() => list.flush());
    return () => {
      forget();
      void list.flush();
    };
  }, [app, list]);
  return list;
}
