import { type ReactNode, useMemo } from 'react';

import type { FilterItem } from '../../api/dictionaries';
import { date_part } from '../../lib/dates';
import { CheckAll } from '../../widgets/CheckAll';
import { type Paging, usePageScroller } from '../../widgets/pager/usePaging';
import { CHECK_WIDTH, ROW_HEIGHT } from '../../widgets/tableSizes';
import { VirtualRows } from '../../widgets/VirtualRows';
import { gender_text, vip_text } from './cellTexts';
import { type Customer, PRODUCT_LINES, type ProductLine } from './customer';

interface Column {
  title: ReactNode;
  /** The least; the columns share what room is left. */
  width: number;
  cell: (customer: Customer) => ReactNode;
  align?: 'is-right';
}

interface Props {
  paging: Paging<Customer>;
  vipOptions: FilterItem[];
  /** Without it the table has no boxes. */
  selection?: {
    keys: ReadonlySet<string>;
    onChange: (keys: readonly string[], selected: boolean) => void;
  };
  withEffectiveDate?: boolean;
  lineTitle?: (line: ProductLine) => ReactNode;
  action?: (customer: Customer) => ReactNode;
}

function columns_of({ vipOptions, withEffectiveDate, lineTitle, action }: Props): Column[] {
  const amount = (title: string, field: 'income' | 'premium' | 'coverage'): Column => ({
    title,
    width: 88,
    cell: (row) => row[field],
    align: 'is-right',
  });
  const line = (field: ProductLine): Column => ({
    title: lineTitle?.(field) ?? PRODUCT_LINES[field],
    width: lineTitle ? 52 : 38,
    cell: (row) => row[field],
  });
  const columns: (Column | false | undefined)[] = [
    { title: '姓名', width: 84, cell: (row) => row.name },
    { title: '性别', width: 48, cell: (row) => gender_text(row.sex) },
    { title: '出生日期', width: 96, cell: (row) => date_part(row.birthday) },
    { title: '联系电话', width: 112, cell: (row) => row.phone },
    amount('年收入', 'income'),
    withEffectiveDate && {
      title: '投保生效日',
      width: 96,
      cell: (row) => date_part(row.effectiveDate),
    },
    amount('总保费', 'premium'),
    amount('总保额', 'coverage'),
    ...(Object.keys(PRODUCT_LINES) as ProductLine[]).map(line),
    { title: 'APP客户', width: 76, cell: (row) => row.appCustomer },
    { title: 'VIP级别', width: 76, cell: (row) => vip_text(row.vipCode, row.vipLevel, vipOptions) },
    action && { title: '操作', width: 52, cell: action },
  ];
  return columns.filter((column) => !!column);
}

/** The table of the collect page and of the cart. */
export function CustomerTable(props: Props) {
  const { paging, selection } = props;
  const { rows } = paging;
  const [scroller, setScroller] = usePageScroller(paging);
  const keys = useMemo(() => rows.map((row) => row.key), [rows]);
  const columns = columns_of(props);
  const minWidth = columns.reduce((sum, { width }) => sum + width, selection ? CHECK_WIDTH : 0);

  return (
    <div ref={setScroller} className="ost-table-card__scroller">
      <table className="ost-table" style={{ minWidth }}>
        <thead>
          <tr>
            {selection && (
              <th className="is-center" style={{ width: CHECK_WIDTH }}>
                <CheckAll keys={keys} chosen={selection.keys} onChange={selection.onChange} />
              </th>
            )}
            {columns.map(({ title, width, align }, index) => (
              <th key={index} className={align} style={{ width }}>
                {title}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          <VirtualRows rows={rows} scroller={scroller} rowHeight={ROW_HEIGHT}>
            {(row) => (
              <tr key={row.key}>
                {selection && (
                  <td className="is-center">
                    <input
                      type="checkbox"
                      aria-label={`选择${row.name}`}
                      checked={selection.keys.has(row.key)}
                      onChange={(event) => selection.onChange([row.key], event.target.checked)}
                    />
                  </td>
                )}
                {columns.map(({ cell, align }, index) => {
                  const content = cell(row) || '—';
                  const title = typeof content === 'string' ? content : undefined;
                  return (
                    <td key={index} className={align} title={title}>
                      {content}
                    </td>
                  );
                })}
              </tr>
            )}
          </VirtualRows>
        </tbody>
      </table>
    </div>
  );
}
