import { ChevronDown, ChevronUp, RotateCcw, Search } from 'lucide-react';
import { type ComponentProps, type ReactNode, useState } from 'react';

import { on_keys } from '../../../lib/keys';
import { DateRange } from '../../../widgets/DateField';
import { DropdownSelect } from '../../../widgets/dropdown/DropdownSelect';
import { ToolButton } from '../../../widgets/ToolButton';
import './FilterCard.css';
import {
  type CustomerFilter,
  DEFAULT_FILTER,
  MAIN_SELECTS,
  MORE_SELECTS,
  type Select,
  type SelectField,
} from './form';
import type { CustomerFilterControl } from './useCustomerFilter';

interface Props {
  control: CustomerFilterControl;
  /** What "查询" reads while the portal is asked. */
  busyText?: string;
  /** The page's own items of the bar. */
  children?: ReactNode;
}

/** Holds the form while it is edited, so that typing does not redraw the table. */
export function FilterCard({ control, busyText = '查询', children }: Props) {
  const [form, setForm] = useState(DEFAULT_FILTER);
  const [more, setMore] = useState(false);
  const edit = (change: Partial<CustomerFilter>) => setForm({ ...form, ...change });

  function reset() {
    setForm(DEFAULT_FILTER);
    setMore(false);
    control.reset();
  }

  const input = (field: keyof CustomerFilter, props: ComponentProps<'input'>) => (
    <input
      className="ost-input"
      value={form[field]}
      onChange={(event) => edit({ [field]: event.target.value })}
      {...props}
    />
  );
  const ageInput = (field: 'ageMin' | 'ageMax', placeholder: string) =>
    input(field, { type: 'number', min: 0, placeholder, 'aria-label': `${placeholder}年龄` });
  const selects = (group: typeof MAIN_SELECTS | typeof MORE_SELECTS) =>
    (Object.entries(group) as [SelectField, Select][]).map(([field, [label]]) => (
      <Field key={field} label={label}>
        <DropdownSelect
          label={label}
          value={form[field]}
          options={control.options[field]}
          onChange={(value) => edit({ [field]: value })}
        />
      </Field>
    ));

  return (
    <section className="ost-card filter-card" aria-label="筛选条件">
      <div className="filter-card__grid">
        <Field label="关键字">
          {input('keyword', {
            'aria-label': '关键字',
            placeholder: '客户姓名或手机号',
            onKeyDown: on_keys({ Enter: () => control.query(form) }),
          })}
        </Field>
        {selects(MAIN_SELECTS)}
        <Field label="生日">
          <DateRange
            label="生日"
            from={form.birthStart}
            to={form.birthEnd}
            onChange={(birthStart, birthEnd) => edit({ birthStart, birthEnd })}
          />
        </Field>
        <Field label="年龄">
          <span className="ost-bar">
            {ageInput('ageMin', '最小')}至{ageInput('ageMax', '最大')}
          </span>
        </Field>
      </div>
      {more && <div className="filter-card__grid">{selects(MORE_SELECTS)}</div>}
      <div className="ost-bar">
        {children}
        <span className="ost-spacer" />
        <ToolButton
          icon={more ? ChevronUp : ChevronDown}
          pressed={more}
          aria-expanded={more}
          onClick={() => setMore(!more)}
        >
          {more ? '收起筛选' : '更多筛选'}
        </ToolButton>
        <ToolButton icon={RotateCcw} onClick={reset}>
          重置
        </ToolButton>
        <ToolButton
          tone="primary"
          icon={Search}
          disabled={control.querying}
          onClick={() => control.query(form)}
        >
          {control.querying ? busyText : '查询'}
        </ToolButton>
      </div>
    </section>
  );
}

function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="filter-card__field">
      <span className="filter-card__label">{label}</span>
      {children}
    </div>
  );
}
