import { useMemo, useRef, useState } from 'react';

import { crm_filter_client_ids } from '../../../api/collect';
import { ensure_filter_items } from '../../../api/dictionaries';
import { useAnswer } from '../../../api/useAnswer';
import { useBusy } from '../../../lib/useBusy';
import { useApp } from '../../../state/AppProvider';
import { build_crm_filter } from './crmFilter';
import { all_filter_options, type CustomerFilter, DEFAULT_FILTER } from './form';
import type { AppliedFilter } from './matching';

/** The applied filter with its option lists. `onApplied` hears of each query and reset. */
export function useCustomerFilter(onApplied?: () => void) {
  const app = useApp();
  const items = useAnswer(ensure_filter_items, (text) =>
    app.appendLog(`查询条件字典加载失败: ${text}`),
  ).answer;
  const options = useMemo(() => all_filter_options(items), [items]);
  const [applied, setApplied] = useState<AppliedFilter>({ filter: DEFAULT_FILTER });
  const [querying, whileQuerying] = useBusy();
  const resets = useRef(0);

  function apply(next: AppliedFilter) {
    setApplied(next);
    onApplied?.();
  }

  /** When the portal fails, the local tests alone decide. */
  async function askPortal(filter: CustomerFilter) {
    const crm = build_crm_filter(filter, options);
    if (!crm) return undefined;
    try {
      const ids = await crm_filter_client_ids(crm.conditionVo, crm.searchDtos);
      return new Set(ids.filter(Boolean));
    } catch (error) {
      app.reportFailure(error);
      return undefined;
    }
  }

  const query = (filter: CustomerFilter) =>
    void whileQuerying(async () => {
      const before = resets.current;
      const portalMatches = await askPortal(filter);
      if (resets.current === before) apply({ filter, portalMatches });
    });

  function reset() {
    resets.current++;
    apply({ filter: DEFAULT_FILTER });
  }

  return { options, applied, querying, query, reset };
}

export type CustomerFilterControl = ReturnType<typeof useCustomerFilter>;
