import { Pencil, RefreshCw, TriangleAlert } from 'lucide-react';
import { useCallback, useMemo, useState } from 'react';

import {
  type CustRow,
  db_cust_delete,
  db_cust_list,
  db_cust_upsert,
  db_get_page_columns,
  db_set_page_columns,
} from '../../api/profiles';
import { today_text } from '../../lib/dates';
import { useBusy } from '../../lib/useBusy';
import { useApp } from '../../state/AppProvider';
import { DictFieldCell } from '../../widgets/fields/DictFieldCell';
import {
  type Field,
  useDictionaries,
  useFieldLabel,
  useFieldOptions,
} from '../../widgets/fields/fieldOptions';
import { LockFlagButton, PinFlagButton } from '../../widgets/FlagButtons';
import { IconButton } from '../../widgets/IconButton';
import { ToolButton } from '../../widgets/ToolButton';
import { Grid } from '../grid/Grid';
import type { RowLook } from '../grid/GridRow';
import { GridToolbar } from '../grid/GridToolbar';
import type { RowList } from '../grid/RowList';
import { type LayoutStore, useGrid } from '../grid/useGrid';
import { useRowList } from '../grid/useRowList';
import { ImportButton } from '../import/ImportButton';
import { CustomerEditDialog } from '../profile/CustomerEditDialog';
import { new_cust_row } from '../profile/draft';
import { CUSTOMER_FIELDS } from '../profile/fields';
import './ClientsPage.css';

const LAYOUT: LayoutStore = {
  read: () => db_get_page_columns('clients'),
  write: (text) => db_set_page_columns('clients', text),
};

const delete_question = (count: number) =>
  `确定删除选中的 ${count} 条客户资料吗？其保单、险种、受益人将一并删除，删除后不可恢复。`;

export function ClientsPage() {
  const app = useApp();
  const list = useRowList<CustRow>({
    list: () => db_cust_list('customer'),
    save: (row) => db_cust_upsert('customer', row),
    delete: (ids) => db_cust_delete('customer', ids),
    saveDelay: 450,
    onLoadFailure: (error) =>
      app.reportFailure(error, { fallback: '加载客户资料失败', log: '客户资料加载失败：' }),
    onSaveFailure: (error) => app.reportFailure(error, { fallback: '保存失败' }),
  });
  const [openId, setOpenId] = useState<number | null>(null);
  const dialogMaximized = useState(false);
  const { textOf, look } = useCustomerCells(list, setOpenId);
  const grid = useGrid(list, CUSTOMER_FIELDS, textOf, LAYOUT);
  const [adding, whileAdding] = useBusy();

  async function add() {
    const row = { ...new_cust_row(0, 0, 0), fields: { firstSourceDate: today_text() } };
    try {
      grid.showNewRow((await list.save({ ...row, isManual: true })).id);
    } catch (error) {
      app.reportFailure(error, { fallback: '新增失败' });
    }
  }

  return (
    <div className="ost-page">
      <header className="ost-page__head">
        <h1 className="ost-page__title">客户资料</h1>
        <p className="clients__notice ost-spacer">
          <TriangleAlert size={14} />
          客户资源只保存在本地电脑，不上传云端
        </p>
        <ToolButton icon={RefreshCw} onClick={() => void list.load()}>
          刷新
        </ToolButton>
      </header>
      <div className="ost-page__body">
        <GridToolbar
          grid={grid}
          noun="客户资料"
          deleteQuestion={delete_question}
          busy={adding}
          onAdd={() => void whileAdding(add)}
        >
          <ImportButton disabled={adding} onFinished={() => void list.load()} />
        </GridToolbar>
        <Grid grid={grid} look={look} actionsWidth={96} emptyText="暂无客户资料" />
      </div>
      {openId !== null && (
        <CustomerEditDialog
          customerId={openId}
          maximized={dialogMaximized}
          onClose={() => setOpenId(null)}
          onCustomerChanged={(customer) => list.put(customer)}
        />
      )}
    </div>
  );
}

function useCustomerCells(list: RowList<CustRow>, open: (id: number) => void) {
  const dicts = useDictionaries();
  const optionsFor = useFieldOptions(dicts);
  const labelOf = useFieldLabel(CUSTOMER_FIELDS, dicts);
  const textOf = useCallback(
    (row: CustRow, field: Field) => labelOf(field, row.fields[field.key] ?? ''),
    [labelOf],
  );

  const look = useMemo(
    (): RowLook<CustRow, Field> => ({
      actions: ({ id, pinned, locked }) => (
        <>
          <PinFlagButton
            active={pinned}
            onClick={() => void list.toggle(id, { pinned: !pinned })}
          />
          <LockFlagButton
            active={locked}
            onClick={() => void list.toggle(id, { locked: !locked })}
          />
          <IconButton
            label="编辑客户资料"
            icon={Pencil}
            onClick={() => void list.flush().then((written) => written && open(id))}
          />
        </>
      ),
      cell: (row, field) => (
        <td key={field.key} title={textOf(row, field)}>
          <DictFieldCell
            {...{ field, optionsFor }}
            value={row.fields[field.key]}
            onChange={(value) =>
              list.edit(row.id, ({ fields }) => ({ fields: { ...fields, [field.key]: value } }))
            }
          />
        </td>
      ),
      enter: (row) => {
        const find = (selector: string) => row.querySelector<HTMLElement>(selector);
        (find('[data-field=name]') ?? find('.ost-input, .select'))?.focus();
      },
    }),
    [list, open, optionsFor, textOf],
  );

  return { textOf, look };
}
