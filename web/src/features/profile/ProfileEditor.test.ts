import { expect, test, vi } from 'vitest';

import type { CustKind, CustRow } from '../../api/profiles';
import { fake_core, refuse } from '../../testing/fakeCore';
import { new_cust_row, next_write } from './draft';
import { CUSTOMER_FIELD_GROUPS, CUSTOMER_FIELDS } from './fields';
import { ProfileEditor } from './ProfileEditor';

const row = (id: number, policyId = 0) => new_cust_row(1, policyId, id);

/** Policy 10 holds plans 20 and 21, policy 11 beneficiary 30. The call `failing` fails, once. */
function open_profile(failing = -1) {
  const writes: string[] = [];
  let nextId = 100;
  const write = (text: string, answer?: CustRow) => {
    if (failing-- === 0) return refuse('磁盘已满');
    writes.push(text);
    return answer;
  };
  fake_core({
    db_cust_delete: ({ kind, ids }: { kind: CustKind; ids: number[] }) =>
      write(`delete ${kind} ${ids.join()}`),
    db_cust_upsert({ kind, row: sent }: { kind: CustKind; row: CustRow }) {
      const id = sent.id || (failing === 0 ? 0 : nextId++);
      return write(`${kind} ${sent.id} in ${sent.policyId}`, { ...sent, id });
    },
  });
  const editor = new ProfileEditor(1, {
    customer: row(1),
    policies: [row(10), row(11)],
    plans: [row(20, 10), row(21, 10)],
    beneficiaries: [row(30, 11)],
  });
  return { editor, writes };
}

test('a value typed back is no change, and only the customer is announced', async () => {
  const { editor, writes } = open_profile();
  editor.setField('customer', 1, 'name', '李');
  editor.setField('customer', 1, 'name', '');
  expect(next_write(editor.state)).toBeUndefined();

  const onCustomerChanged = vi.fn();
  editor.remove('policy', [10]);
  await editor.save(onCustomerChanged);
  expect(writes).toEqual(['delete policy 10']);
  expect(onCustomerChanged).not.toHaveBeenCalled();
});

test.each([-1, 0, 1, 2, 3, 4, 5, 6])(
  'each row is written once and a moved one survives, when call %i fails',
  async (failing) => {
    const { editor, writes } = open_profile(failing);
    editor.setField('customer', 1, 'name', '李');
    editor.remove('beneficiary', [30]);
    editor.add('policy');
    editor.add('plan');
    editor.setPolicy('plan', 20, -1);
    editor.remove('policy', [10]);

    await editor.save().catch(() => editor.save());
    expect(writes).toEqual([
      'delete plan 21',
      'delete beneficiary 30',
      'customer 1 in 0',
      'policy 0 in 0',
      'plan 20 in 100',
      'delete policy 10',
      'plan 0 in 100',
    ]);
    expect(editor.state.saved).toEqual(editor.state.edited);
  },
);

test('the form shows every field of a customer once', () => {
  const shown = Object.values(CUSTOMER_FIELD_GROUPS).flat();
  expect(shown.map(({ key }) => key).sort()).toEqual(CUSTOMER_FIELDS.map(({ key }) => key).sort());
});
