import {
  type CustDetail,
  type CustKind,
  type CustRow,
  db_cust_delete,
  db_cust_upsert,
} from '../../api/profiles';
import { Store } from '../../lib/store';
import {
  after_delete,
  after_upsert,
  type Draft,
  new_cust_row,
  next_write,
  profile_of,
  with_row,
  without_rows,
} from './draft';

/** One customer's profile while it is edited. Nothing reaches the store before `save`. */
export class ProfileEditor extends Store<Draft> {
  private nextTemporaryId = -1;

  constructor(
    private readonly customerId: number,
    detail: CustDetail,
  ) {
    const profile = profile_of(detail);
    super({ saved: profile, edited: profile });
  }

  setField(kind: CustKind, id: number, key: string, value: string) {
    const change = (row: CustRow) => ({ fields: { ...row.fields, [key]: value } });
    this.set({ edited: with_row(this.state.edited, kind, id, change) });
  }

  setPolicy(kind: CustKind, id: number, policyId: number) {
    this.set({ edited: with_row(this.state.edited, kind, id, () => ({ policyId })) });
  }

  /** A plan or a beneficiary goes under the last policy. */
  add(kind: CustKind) {
    const { edited } = this.state;
    const policyId = kind === 'policy' ? 0 : (edited.policy.at(-1)?.id ?? 0);
    const row = new_cust_row(this.customerId, policyId, this.nextTemporaryId--);
    this.set({ edited: { ...edited, [kind]: [...edited[kind], row] } });
  }

  remove(kind: CustKind, ids: readonly number[]) {
    this.set({ edited: without_rows(this.state.edited, kind, ids) });
  }

  revert() {
    this.set({ edited: this.state.saved });
  }

  /** Writes what has changed, row by row. After a failure, the next call goes on from there. */
  async save(onCustomerChanged?: (customer: CustRow) => void) {
    for (let write = next_write(this.state); write; write = next_write(this.state)) {
      const { kind } = write;
      if ('delete' in write) {
        await db_cust_delete(kind, write.delete);
        this.set(after_delete(this.state, kind, write.delete));
      } else {
        const row = write.upsert;
        const answer = await db_cust_upsert(kind, { ...row, id: Math.max(row.id, 0) });
        this.set(after_upsert(this.state, kind, row, answer));
        if (kind === 'customer') onCustomerChanged?.({ ...row, updatedAt: answer.updatedAt });
      }
    }
  }
}
