import { Search } from 'lucide-react';
import { useState } from 'react';

import type { Dictionaries } from '../../api/dictionaries';
import { on_keys } from '../../lib/keys';
import { DropdownSelect } from '../../widgets/dropdown/DropdownSelect';
import type { PageSize } from '../../widgets/pager/usePaging';
import { ToolButton } from '../../widgets/ToolButton';
import { code_options } from '../todos/todo';
import { type BoardFilter, NO_FILTER } from './bands';

const SIZES = [10, 20, 50].map((size) => ({ value: String(size), label: `每列${size}条` }));

interface Props {
  dicts: Dictionaries;
  pageSize: PageSize;
  loading: boolean;
  onSearch: (filter: BoardFilter) => void;
}

export function BoardTools({ dicts, pageSize: [size, setSize], loading, onSearch }: Props) {
  const [filter, setFilter] = useState(NO_FILTER);
  const select = (label: string, field: 'classifyCode' | 'urgencyCode', anyLabel: string) => (
    <DropdownSelect
      label={label}
      options={code_options(dicts, field, filter[field], anyLabel)}
      value={filter[field]}
      onChange={(code) => setFilter({ ...filter, [field]: code })}
    />
  );

  return (
    <>
      {select('分类', 'classifyCode', '全部分类')}
      {select('紧急程度', 'urgencyCode', '全部紧急程度')}
      <input
        className="ost-input"
        aria-label="关键字"
        placeholder="联系人 / 电话"
        maxLength={40}
        value={filter.keyword}
        onChange={(event) => setFilter({ ...filter, keyword: event.target.value })}
        onKeyDown={on_keys({ Enter: () => onSearch(filter) })}
      />
      <DropdownSelect
        label="每列条数"
        options={SIZES}
        value={String(size)}
        onChange={(value) => setSize(Number(value))}
      />
      <ToolButton tone="primary" icon={Search} disabled={loading} onClick={() => onSearch(filter)}>
        搜索
      </ToolButton>
    </>
  );
}
