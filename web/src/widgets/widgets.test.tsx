import { fireEvent, render, renderHook, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { expect, test, vi } from 'vitest';

import { normalize_date_input } from '../lib/dates';
import { DateField } from './DateField';
import { DropdownSelect } from './dropdown/DropdownSelect';
import { place_list } from './dropdown/placeList';
import { type Field, useFieldOptions } from './fields/fieldOptions';
import { ModalDialog } from './ModalDialog';
import { PagerBar } from './pager/PagerBar';
import { usePaging } from './pager/usePaging';

test.each([
  [' 2024年3月5日 ', '2024-03-05'],
  ['20240305', '2024-03-05'],
  ['2024.3.5 10:20:30', '2024-03-05'],
  ['2024-03-05T10:20', '2024-03-05'],
  ['2024/13/01', ''],
  ['2024-3-32', ''],
  ['24-3-5', ''],
  ['2024-03-051', ''],
])('%j is read as the date %j', (typed, date) => {
  expect(normalize_date_input(typed)).toBe(date);
});

test('a date field takes a date or nothing, and leaves an input method its keys', async () => {
  const onChange = vi.fn();
  render(<DateField label="生日" value="1990/1/2" onChange={onChange} />);
  const box = screen.getByRole<HTMLInputElement>('textbox');

  await userEvent.type(box, '错{Enter}');
  expect(box.value).toBe('1990-01-02');

  await userEvent.clear(box);
  await userEvent.type(box, '2024年3月5');
  fireEvent.keyDown(box, { key: 'Enter', isComposing: true });
  fireEvent.keyDown(box, { key: 'Escape', keyCode: 229 });
  expect(onChange).not.toHaveBeenCalled();
  await userEvent.keyboard('日{Enter}');
  await userEvent.clear(box);
  await userEvent.tab();
  expect(onChange.mock.calls).toEqual([['2024-03-05'], ['']]);
});

test.each([
  [{ top: 300, bottom: 330, left: 10 }, 480, { bottom: 184, maxHeight: 240, left: 10 }],
  [{ top: 100, bottom: 130, left: 10 }, 280, { top: 134, maxHeight: 138 }],
  [{ top: 0, bottom: 30, left: 450 }, 800, { top: 34, left: 292, minWidth: 112 }],
])('the list of a select at %j in a window %i high', (box, innerHeight, place) => {
  const view = { innerWidth: 500, innerHeight };
  expect(place_list({ ...box, width: 40 }, 200, 'sm', view)).toMatchObject(place);
});

test('in a dialog the keyboard works a select, and neither Escape nor Tab goes too far', async () => {
  const [onChange, onClose] = [vi.fn(), vi.fn()];
  const options = ['甲', '乙', '丙'].map((label) => ({ label, value: label }));
  render(
    <ModalDialog title="对话框" closesOn="escape" onClose={onClose}>
      <DropdownSelect label="选择" value="乙" options={options} onChange={onChange} />
    </ModalDialog>,
  );
  await userEvent.keyboard('{Tab}{Tab}{ArrowDown}{ArrowDown}{ArrowDown}{Enter}');
  expect(onChange.mock.calls).toEqual([['丙']]);

  await userEvent.keyboard('{Enter}{Escape}{Tab}');
  expect(screen.queryByRole('listbox')).toBeNull();
  expect(onClose).not.toHaveBeenCalled();
  expect(document.activeElement).toBe(screen.getByLabelText('关闭'));
  await userEvent.keyboard('{Escape}');
  expect(onClose).toHaveBeenCalledOnce();
});

test('a field offers its dictionary without "any" and twins, and a stray value last', () => {
  const items = [
    { code: 'ALL', label: '不限' },
    { code: '0', label: '全部' },
    { code: ' M', label: '男 ' },
    { code: 'M', label: '男性' },
  ];
  const optionsFor = renderHook(() => useFieldOptions({ sex: items })).result.current;
  const field: Field = { key: 'sex', label: '性别', width: 70, dict: 'sex' };
  const offered = (stored: string) => optionsFor(field, stored)?.map(({ value }) => value);
  expect(offered('男')).toEqual(['', 'M']);
  expect(offered('未知')).toEqual(['', 'M', '未知']);
  expect(optionsFor({ ...field, dict: 'missing' }, '')).toBeUndefined();
});

test('the pager clamps a jump, follows a shrinking list, and starts over with a new size', async () => {
  function List({ count }: { count: number }) {
    const paging = usePaging([...Array(count).keys()], useState(10), []);
    return <PagerBar paging={paging}>{`${paging.rows[0] ?? ''}+${paging.rows.length}`}</PagerBar>;
  }
  const { rerender } = render(<List count={37} />);
  await userEvent.type(screen.getByLabelText('跳转页码'), '99{Enter}');
  screen.getByText('30+7');
  rerender(<List count={25} />);
  screen.getByText('20+5');
  await userEvent.click(screen.getByLabelText('每页条数'));
  await userEvent.click(screen.getByText('全部'));
  screen.getByText('0+25');
  expect(screen.getByLabelText<HTMLInputElement>('跳转页码').value).toBe('1');
});

test('a dialog is still maximised when its owner opens it again', async () => {
  function Owner() {
    const [open, setOpen] = useState(true);
    const maximized = useState(false);
    return (
      <>
        <button onClick={() => setOpen(true)}>打开</button>
        {open && (
          <ModalDialog title="资料" maximized={maximized} onClose={() => setOpen(false)}>
            内容
          </ModalDialog>
        )}
      </>
    );
  }
  render(<Owner />);
  await userEvent.click(screen.getByLabelText('最大化'));
  await userEvent.click(screen.getByLabelText('关闭'));
  expect(screen.queryByText('内容')).toBeNull();
  await userEvent.click(screen.getByText('打开'));
  expect(screen.getByLabelText('还原')).toBeTruthy();
});
