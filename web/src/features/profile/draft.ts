import type { CustDetail, CustKind, CustRow } from '../../api/profiles';

/** One customer with all that hangs under it. */
export type Profile = Record<CustKind, readonly CustRow[]>;

export interface Draft {
  /** What the store holds. Each write brings it up to date, so a failed save can be repeated. */
  saved: Profile;
  edited: Profile;
}

export type Write = { kind: CustKind } & ({ delete: number[] } | { upsert: CustRow });

const UNDER_POLICY = ['plan', 'beneficiary'] as const;
const PARENTS_FIRST = ['customer', 'policy', ...UNDER_POLICY] as const;

export function profile_of({ customer, policies, plans, beneficiaries }: CustDetail): Profile {
  const customers = customer ? [customer] : [];
  return { customer: customers, policy: policies, plan: plans, beneficiary: beneficiaries };
}

export function new_cust_row(customerId: number, policyId: number, id: number): CustRow {
  const flags = { pinned: false, locked: false, isManual: false };
  return { id, ownerUid: '', customerId, policyId, fields: {}, updatedAt: '', ...flags };
}

export function with_row(
  profile: Profile,
  kind: CustKind,
  id: number,
  change: (row: CustRow) => Partial<CustRow>,
): Profile {
  const rows = profile[kind].map((row) => (row.id === id ? { ...row, ...change(row) } : row));
  return { ...profile, [kind]: rows };
}

/** A policy takes its plans and beneficiaries along, as it does in the store. */
export function without_rows(profile: Profile, kind: CustKind, ids: readonly number[]): Profile {
  const rest = { ...profile, [kind]: profile[kind].filter(({ id }) => !ids.includes(id)) };
  for (const child of kind === 'policy' ? UNDER_POLICY : []) {
    rest[child] = profile[child].filter(({ policyId }) => !ids.includes(policyId));
  }
  return rest;
}

const find = (rows: readonly CustRow[], id: number) => rows.find((row) => row.id === id);

function is_same(a: CustRow, b: CustRow | undefined): boolean {
  if (a === b) return true;
  if (a.policyId !== b?.policyId) return false;
  const keys = Object.keys({ ...a.fields, ...b.fields });
  return keys.every((key) => (a.fields[key] ?? '') === (b.fields[key] ?? ''));
}

/** The next call that brings the store closer to the edits; none once it has them all. */
export function next_write({ saved, edited }: Draft): Write | undefined {
  // A deleted policy waits until the rows that were moved away from it are stored elsewhere.
  const holdsSurvivor = (policyId: number) =>
    UNDER_POLICY.some((kind) =>
      saved[kind].some((row) => row.policyId === policyId && find(edited[kind], row.id)),
    );

  for (const kind of ['policy', ...UNDER_POLICY] as const) {
    const ids = saved[kind]
      .map(({ id }) => id)
      .filter((id) => !find(edited[kind], id) && !(kind === 'policy' && holdsSurvivor(id)));
    if (ids.length > 0) return { kind, delete: ids };
  }
  for (const kind of PARENTS_FIRST) {
    const row = edited[kind].find((mine) => !is_same(mine, find(saved[kind], mine.id)));
    if (row) return { kind, upsert: row };
  }
  return undefined;
}

export function after_delete(draft: Draft, kind: CustKind, ids: readonly number[]): Draft {
  return { ...draft, saved: without_rows(draft.saved, kind, ids) };
}

/** Takes only the id and the time from the answer, so what was typed meanwhile is kept. */
export function after_upsert(draft: Draft, kind: CustKind, sent: CustRow, answer: CustRow): Draft {
  const stamp = { id: answer.id, updatedAt: answer.updatedAt };
  const stored = { ...sent, ...stamp };
  const saved = find(draft.saved[kind], sent.id)
    ? with_row(draft.saved, kind, sent.id, () => stored)
    : { ...draft.saved, [kind]: [...draft.saved[kind], stored] };

  const edited = with_row(draft.edited, kind, sent.id, () => stamp);
  for (const child of kind === 'policy' ? UNDER_POLICY : []) {
    edited[child] = edited[child].map((row) =>
      row.policyId === sent.id ? { ...row, policyId: answer.id } : row,
    );
  }
  return { saved, edited };
}
