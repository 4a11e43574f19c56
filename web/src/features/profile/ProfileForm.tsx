import { useState } from 'react';

import type { CustKind, CustRow } from '../../api/profiles';
import { classes } from '../../lib/classes';
import { useApp } from '../../state/AppProvider';
import { CollapsiblePanel } from '../../widgets/CollapsiblePanel';
import { ConfirmDialog } from '../../widgets/ConfirmDialog';
import { DictFieldCell } from '../../widgets/fields/DictFieldCell';
import { useDictionaries, useFieldOptions } from '../../widgets/fields/fieldOptions';
import { CustGrid } from './CustGrid';
import type { Profile } from './draft';
import { BENEFICIARY_FIELDS, CUSTOMER_FIELD_GROUPS, PLAN_FIELDS, POLICY_FIELDS } from './fields';
import type { ProfileEditor } from './ProfileEditor';

const NEEDS_POLICY = '请先新增保单';

interface Props {
  editor: ProfileEditor;
  customer: CustRow;
  profile: Profile;
}

export function ProfileForm({ editor, customer, profile }: Props) {
  const app = useApp();
  const optionsFor = useFieldOptions(useDictionaries());
  const [doomedPolicies, setDoomedPolicies] = useState<number[]>([]);
  const hasPolicy = profile.policy.length > 0;
  const policyOptions = profile.policy.map(({ id, fields }, index) => ({
    value: String(id),
    label: fields['polNo']?.trim() || `保单${index + 1}`,
  }));

  const grid = (kind: CustKind) => ({
    rows: profile[kind],
    optionsFor,
    onCell: (row: CustRow, key: string, value: string) => editor.setField(kind, row.id, key, value),
  });
  const gridUnderPolicy = (kind: CustKind) => ({
    ...grid(kind),
    policyOptions,
    addDisabledReason: hasPolicy ? undefined : NEEDS_POLICY,
    onPolicy: (row: CustRow, policyId: number) => editor.setPolicy(kind, row.id, policyId),
    onAdd: () => (hasPolicy ? editor.add(kind) : app.pushToast(NEEDS_POLICY)),
    onDelete: (ids: number[]) => editor.remove(kind, ids),
  });

  return (
    <div className="profile-form">
      <CollapsiblePanel title="客户信息">
        {Object.entries(CUSTOMER_FIELD_GROUPS).map(([title, fields]) => (
          <CollapsiblePanel key={title} title={title} level="sub">
            <div className="profile-form__fields">
              {fields.map((field) => (
                <div
                  key={field.key}
                  className={classes('ost-field', field.wide && 'ost-field--wide')}
                >
                  <span className="ost-note">{field.label}</span>
                  <DictFieldCell
                    {...{ field, optionsFor }}
                    value={customer.fields[field.key]}
                    onChange={(value) => editor.setField('customer', customer.id, field.key, value)}
                  />
                </div>
              ))}
            </div>
          </CollapsiblePanel>
        ))}
      </CollapsiblePanel>
      <CustGrid
        {...grid('policy')}
        title="保单信息"
        fields={POLICY_FIELDS}
        emptyText="暂无保单"
        onAdd={() => editor.add('policy')}
        onDelete={setDoomedPolicies}
      />
      <CustGrid
        {...gridUnderPolicy('plan')}
        title="保单险种明细"
        fields={PLAN_FIELDS}
        emptyText="暂无险种明细"
      />
      <CustGrid
        {...gridUnderPolicy('beneficiary')}
        title="保单受益人信息"
        fields={BENEFICIARY_FIELDS}
        emptyText="暂无受益人信息"
      />
      <ConfirmDialog
        open={doomedPolicies.length > 0}
        title="删除保单"
        message={`确定删除选中的 ${doomedPolicies.length} 条保单吗？其险种明细和受益人信息将一并删除，点击「保存」后生效。`}
        yesText="确认删除"
        noText="再想想"
        onConfirm={() => {
          editor.remove('policy', doomedPolicies);
          setDoomedPolicies([]);
        }}
        onCancel={() => setDoomedPolicies([])}
      />
    </div>
  );
}
