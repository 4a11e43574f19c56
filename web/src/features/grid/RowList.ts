import { NONE, with_values } from '../../lib/sets';
import { Store } from '../../lib/store';
import { Timer } from '../../lib/timer';

export interface StoredRow {
  /** 0 until it is stored. */
  id: number;
  pinned: boolean;
  /** A locked row cannot be deleted. */
  locked: boolean;
}

export interface RowSource<Row> {
  list: () => Promise<Row[]>;
  save: (row: Row) => Promise<Row>;
  delete: (ids: number[]) => Promise<unknown>;
  /** How long a row's edits are gathered into one save. */
  saveDelay: number;
  onLoadFailure: (error: unknown) => void;
  onSaveFailure: (error: unknown) => void;
}

interface State<Row> {
  /** In the store's order. */
  rows: readonly Row[];
  loading: boolean;
  checked: ReadonlySet<number>;
}

/**
 * Rows that are edited in place and saved behind the agent's back. What is on the screen always
 * wins: no answer of the core replaces a row that has changed since the question.
 */
export class RowList<Row extends StoredRow> extends Store<State<Row>> {
  /** The rows with edits that the store lacks. */
  private readonly unsaved = new Map<number, Timer>();
  /** The rows changed since the latest load began. */
  private touched = new Set<number>();

  constructor(private readonly source: RowSource<Row>) {
    super({ rows: [], loading: true, checked: NONE });
  }

  find(id: number): Row | undefined {
    return this.state.rows.find((row) => row.id === id);
  }

  async load() {
    const touched = (this.touched = new Set());
    this.set({ loading: true });
    await this.flush();
    try {
      const stored = await this.source.list();
      if (touched !== this.touched) return;
      const isNewer = (id: number) => touched.has(id) || this.unsaved.has(id);
      const rows = stored.map((row) => (isNewer(row.id) && this.find(row.id)) || row);
      const added = this.state.rows.filter((row) => touched.has(row.id) && !rows.includes(row));
      this.set({ rows: [...added, ...rows], checked: NONE });
    } catch (error) {
      this.source.onLoadFailure(error);
    }
    if (touched === this.touched) this.set({ loading: false });
  }

  readonly check = (ids: readonly number[], checked: boolean) => {
    this.set({ checked: with_values(this.state.checked, ids, checked) });
  };

  /** Shows the change at once, and saves the row after a pause. */
  edit(id: number, change: (row: Row) => Partial<Row>) {
    const row = this.find(id);
    if (!row) return;
    this.put({ ...row, ...change(row) });
    this.unsaved.set(id, this.unsaved.get(id) ?? new Timer());
    this.saveLater(id);
  }

  private saveLater(id: number) {
    this.unsaved.get(id)?.start(this.source.saveDelay, () => void this.saveEdits(id));
  }

  /** Shows the change and saves it at once. A failure takes it back, and gives false. */
  async toggle(id: number, change: Partial<Row>, onFailure = this.source.onSaveFailure) {
    const before = this.find(id);
    if (!before) return true;
    const after = { ...before, ...change };
    this.put(after);
    if (after.locked) this.check([id], false);
    try {
      await this.save(after);
      return true;
    } catch (error) {
      const undo = Object.keys(change).map((key) => [key, before[key as keyof Row]] as const);
      this.put({ ...(this.find(id) ?? before), ...Object.fromEntries(undo) });
      onFailure(error);
      return false;
    }
  }

  /** Stores a row and shows what was stored; a new row comes first. */
  async save(row: Row): Promise<Row> {
    const shown = this.find(row.id);
    const stored = await this.source.save(row);
    if (row.id === 0) {
      this.touched.add(stored.id);
      this.set({ rows: [stored, ...this.state.rows] });
    } else if (this.find(row.id) === shown) {
      this.put(stored);
    }
    return stored;
  }

  /** As `save`, but a failure is reported and gives nothing. */
  async trySave(row: Row): Promise<Row | undefined> {
    try {
      return await this.save(row);
    } catch (error) {
      this.source.onSaveFailure(error);
      return undefined;
    }
  }

  /** Replaces the row of the same id, on the screen only. */
  put(row: Row) {
    this.touched.add(row.id);
    this.set({ rows: this.state.rows.map((old) => (old.id === row.id ? row : old)) });
  }

  /** Writes all edits now, and says whether that worked. */
  async flush(): Promise<boolean> {
    const ids = [...this.unsaved.keys()];
    const saved = await Promise.all(ids.map((id) => this.saveEdits(id)));
    return saved.every(Boolean);
  }

  /** The edits of the rows that go are not written; should the delete fail, they are, later. */
  async delete(ids: readonly number[]) {
    const gone = new Set(ids);
    const held = ids.filter((id) => this.unsaved.has(id));
    for (const id of held) this.unsaved.get(id)?.cancel();
    const others = [...this.unsaved.keys()].filter((id) => !gone.has(id));
    await Promise.all(others.map((id) => this.saveEdits(id)));
    try {
      await this.source.delete([...ids]);
    } catch (error) {
      for (const id of held) this.saveLater(id);
      throw error;
    }
    for (const id of held) this.unsaved.delete(id);
    this.set({ rows: this.state.rows.filter(({ id }) => !gone.has(id)) });
    this.check(ids, false);
  }

  /** A row that fails is left for the next flush. */
  async saveEdits(id: number): Promise<boolean> {
    this.unsaved.get(id)?.cancel();
    this.unsaved.delete(id);
    const row = this.find(id);
    if (!row || (await this.trySave(row))) return true;
    if (!this.unsaved.has(id)) this.unsaved.set(id, new Timer());
    return false;
  }
}
