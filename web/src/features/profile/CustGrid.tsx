import { Plus, Trash2 } from 'lucide-react';
import { useState } from 'react';

import type { CustRow } from '../../api/profiles';
import { NONE, with_values } from '../../lib/sets';
import { CheckAll } from '../../widgets/CheckAll';
import { CollapsiblePanel } from '../../widgets/CollapsiblePanel';
import { DropdownSelect, type SelectOption } from '../../widgets/dropdown/DropdownSelect';
import { DictFieldCell } from '../../widgets/fields/DictFieldCell';
import type { Field, OptionsFor } from '../../widgets/fields/fieldOptions';
import { ToolButton } from '../../widgets/ToolButton';

const CHECK_WIDTH = 36;
const POLICY_WIDTH = 160;

interface Props {
  title: string;
  fields: readonly Field[];
  rows: readonly CustRow[];
  emptyText: string;
  /** With them, each row has a select for its policy. */
  policyOptions?: SelectOption[];
  addDisabledReason?: string;
  optionsFor: OptionsFor;
  onCell: (row: CustRow, key: string, value: string) => void;
  onPolicy?: (row: CustRow, policyId: number) => void;
  onAdd: () => void;
  onDelete: (ids: number[]) => void;
}

/** A customer's policies, plans or beneficiaries. */
export function CustGrid(props: Props) {
  const { rows } = props;
  const [chosen, setChosen] = useState<ReadonlySet<number>>(NONE);
  const present = rows.map(({ id }) => id).filter((id) => chosen.has(id));
  if (present.length < chosen.size) setChosen(new Set(present));

  const actions = (
    <>
      <ToolButton
        small
        tone="primary"
        icon={Plus}
        title={props.addDisabledReason}
        onClick={props.onAdd}
      >
        新增行
      </ToolButton>
      <ToolButton
        small
        tone="danger"
        icon={Trash2}
        disabled={present.length === 0}
        onClick={() => props.onDelete(present)}
      >
        删除所选
      </ToolButton>
    </>
  );

  return (
    <CollapsiblePanel title={props.title} badge={`${rows.length} 条`} actions={actions}>
      {rows.length === 0 ? (
        <p className="ost-empty">{props.emptyText}</p>
      ) : (
        <Table
          {...props}
          chosen={chosen}
          onChoose={(ids, on) => setChosen(with_values(chosen, ids, on))}
        />
      )}
    </CollapsiblePanel>
  );
}

interface TableProps extends Props {
  chosen: ReadonlySet<number>;
  onChoose: (ids: readonly number[], chosen: boolean) => void;
}

function Table({
  fields,
  rows,
  policyOptions,
  optionsFor,
  chosen,
  onChoose,
  ...props
}: TableProps) {
  const fixedWidth = CHECK_WIDTH + (policyOptions ? POLICY_WIDTH : 0);
  return (
    <div className="cust-grid">
      <table
        className="ost-table ost-table--editable"
        style={{ width: fields.reduce((sum, { width }) => sum + width, fixedWidth) }}
      >
        <thead>
          <tr>
            <th className="is-center" style={{ width: CHECK_WIDTH }}>
              <CheckAll
                label="全选"
                keys={rows.map(({ id }) => id)}
                chosen={chosen}
                onChange={onChoose}
              />
            </th>
            {policyOptions && <th style={{ width: POLICY_WIDTH }}>所属保单号</th>}
            {fields.map(({ key, label, width }) => (
              <th key={key} title={label} style={{ width }}>
                {label}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.id}>
              <td className="is-center">
                <input
                  type="checkbox"
                  aria-label="选择行"
                  checked={chosen.has(row.id)}
                  onChange={(event) => onChoose([row.id], event.target.checked)}
                />
              </td>
              {policyOptions && (
                <td>
                  <DropdownSelect
                    size="sm"
                    label="所属保单号"
                    options={policyOptions}
                    value={String(row.policyId)}
                    onChange={(id) => props.onPolicy?.(row, Number(id))}
                  />
                </td>
              )}
              {fields.map((field) => (
                <td key={field.key} title={row.fields[field.key]}>
                  <DictFieldCell
                    {...{ field, optionsFor }}
                    value={row.fields[field.key]}
                    onChange={(value) => props.onCell(row, field.key, value)}
                  />
                </td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
