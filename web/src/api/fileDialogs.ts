import { invoke } from './bridge';
import { run_with_window_restored } from './window';

// Both answer with the chosen path, or with null when the agent cancels.

function ask(dialog: 'open' | 'save', extensions: string[], options: object) {
  const filters = [{ name: 'Excel 工作簿', extensions }];
  return run_with_window_restored(() =>
    invoke<string | null>(`dialog:${dialog}`, { options: { ...options, filters } }),
  );
}

export const choose_workbook_to_open = (title: string) => ask('open', ['xlsx', 'xls'], { title });

export const choose_workbook_to_save = (title: string, fileName: string) =>
  ask('save', ['xlsx'], { title, defaultPath: fileName });
