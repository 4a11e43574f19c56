import { useState } from 'react';

import { type Dictionaries, on_dict_updated, shop_fetch_dicts } from '../../api/dictionaries';
import { db_delete_todos, db_list_todos, db_upsert_todo, type TodoItem } from '../../api/todos';
import { useCoreEvent } from '../../api/useCoreEvent';
import { ignore } from '../../lib/ignore';
import { useApp } from '../../state/AppProvider';
import { useRowList } from '../grid/useRowList';

/** The to-dos with their dictionaries. `view` is what the log calls the caller. */
export function useTodos(view: '待办' | '待办看板') {
  const app = useApp();
  const [dicts, setDicts] = useState<Dictionaries>({});
  const loadDicts = () => shop_fetch_dicts().then(setDicts);
  useCoreEvent(on_dict_updated, () => void loadDicts().catch(ignore));

  const list = useRowList<TodoItem>({
    list: async () => (await Promise.all([db_list_todos(), loadDicts()]))[0],
    save: db_upsert_todo,
    delete: db_delete_todos,
    saveDelay: 280,
    onLoadFailure: (error) =>
      app.reportFailure(error, { fallback: '加载待办失败', log: `${view}加载失败：` }),
    onSaveFailure: (error) =>
      app.reportFailure(error, { fallback: '保存失败', log: `${view}保存失败：` }),
  });
  return { list, dicts };
}
