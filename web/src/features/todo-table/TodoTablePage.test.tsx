import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { expect, test } from 'vitest';

import type { TodoItem } from '../../api/todos';
import { today_text } from '../../lib/dates';
import { AppProvider } from '../../state/AppProvider';
import { fake_core } from '../../testing/fakeCore';
import { new_todo } from '../todos/todo';
import { TodoTablePage } from './TodoTablePage';

async function open_page(...todos: Partial<TodoItem>[]) {
  const saved: TodoItem[] = [];
  fake_core({
    db_list_todos: () => todos.map((todo, at) => ({ ...new_todo(), id: at + 1, ...todo })),
    shop_fetch_dicts: () => ({ todo_status: [{ code: 'done', label: '已完成' }] }),
    db_upsert_todo({ item }: { item: TodoItem }) {
      saved.push(item);
      return { ...item, id: item.id || 999 };
    },
  });
  const page = render(<TodoTablePage />, { wrapper: AppProvider });
  await screen.findByRole('table');
  return { saved, leave: page.unmount };
}

test("an input method's keys leave an edit open, and leaving the page writes it", async () => {
  const { saved, leave } = await open_page({ contactName: '李', subItem: '回访' });
  await userEvent.click(screen.getByText('李'));
  await userEvent.keyboard('四');
  for (const key of ['Enter', 'Escape']) {
    fireEvent.keyDown(screen.getByLabelText('主要联系人'), { key, isComposing: true });
  }
  await userEvent.keyboard('光{Enter}');

  await userEvent.click(screen.getByText('回访'));
  await userEvent.keyboard('作废{Escape}{Enter}{Enter}致电{Control>}{Enter}{/Control}');
  leave();
  expect(saved.at(-1)).toMatchObject({ contactName: '李四光', subItem: '回访\n致电' });
});

test('marking the page done skips what is locked or done, and fills in the day', async () => {
  const { saved } = await open_page(
    {},
    { locked: true },
    { statusCode: 'done' },
    { completedAt: '2020-01-02' },
  );
  await userEvent.click(screen.getByLabelText('全选本页'));
  await userEvent.click(screen.getByText('标记完成'));
  await expect
    .poll(() => saved)
    .toMatchObject([
      { id: 1, statusCode: 'done', completedAt: today_text() },
      { id: 4, statusCode: 'done', completedAt: '2020-01-02' },
    ]);
});

test('a new row is ready for typing, even behind a page of pinned ones', async () => {
  await open_page(...Array.from({ length: 20 }, () => ({ pinned: true })));
  await userEvent.click(screen.getByText('新增行'));
  expect(await screen.findByLabelText('主要联系人')).toBe(document.activeElement);
});

test('the dialog asks before it drops changes, and stays open after a save', async () => {
  const { saved } = await open_page({ classifyCode: 'stray' });
  await userEvent.click(screen.getByLabelText('编辑待办事项'));
  expect(screen.getByLabelText('分类').textContent).toBe('stray');
  await userEvent.type(screen.getByLabelText('联系电话'), '138{Escape}{Escape}');
  await userEvent.click(screen.getByText('继续编辑'));
  await userEvent.click(screen.getByText('保存'));
  await screen.findByText('关闭');
  expect(saved).toMatchObject([{ contactPhone: '138', classifyCode: 'stray' }]);
  await userEvent.keyboard('{Escape}');
  expect(screen.queryByRole('dialog')).toBeNull();
});
