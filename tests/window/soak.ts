// Kills the real program at random moments during its work, and checks each start after it: the
// store opens (a start checks every page of it, and refuses a damaged one), and every write that
// had been answered is there. `npx tsx tests/window/soak.ts [kills]`; OSTREL_SOAK_SEED repeats a run.
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import { Desktop } from './support/desktop';
import { Home, Program } from './support/program';
import { AGENT, Standins } from './support/standins';
import { Ui } from './support/ui';
import { until } from './support/until';

const KILLS = Number(process.argv[2] ?? 200);
const SEED = Number(process.env.OSTREL_SOAK_SEED ?? Date.now() % 2 ** 31);
/** The longest that the work of one start runs before its kill. */
const WORK_MS = 2500;
/** A small pool, so that additions also replace what is in the cart already. */
const CART_POOL = 300;
const CLEAN = {
  ...{ todos: true, customers: true, collect: true, cart: false, logs: false, all: false },
  // What was entered by hand stays, and so do the writes of this soak.
  ...{ todosManual: false, customersManual: false, confirmText: '' },
};
/** The jobs that are answered when they start, with the event that tells their end. */
const ENDS: Record<string, string> = {
  import: 'import-progress',
  cleaning: 'data-clean-progress',
};

/** A generator of its own, so that a seed gives the same schedule again. */
function randomFrom(seed: number) {
  let state = seed;
  const next = () => {
    state = (state + 0x6d2b79f5) | 0;
    let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
    mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed);
    return ((mixed ^ (mixed >>> 14)) >>> 0) / 2 ** 32;
  };
  return {
    below: (bound: number) => Math.floor(next() * bound),
    chance: (odds: number) => next() < odds,
  };
}
/** The modes, the pauses and the moments of the kills, drawn in turn by the soak's one flow. */
const schedule = randomFrom(SEED);
/** What the writes write, drawn in whatever order their answers come. */
const random = randomFrom(SEED + 1);

type Reply = { answer: unknown } | { refusal: unknown };

/** A call through the page's bridge. It throws only when the program is gone. */
function call(program: Program, name: string, args?: unknown): Promise<Reply> {
  return program.page.evaluate(
    (n, a) =>
      window.ostrel.invoke(n, a).then(
        (answer) => ({ answer }),
        (refusal: unknown) => ({ refusal }),
      ),
    name,
    args,
  );
}

function answered(reply: Reply, what: string): unknown {
  if ('refusal' in reply) throw new Error(`${what}: ${String(reply.refusal)}`);
  return reply.answer;
}

/** What the program answered, and so what every start after must still hold. */
class Ledger {
  /** By id, the text it was written with. */
  readonly todos = new Map<number, string>();
  readonly profiles = new Map<number, string>();
  readonly cart = new Set<string>();
  written = 0;
  /** Small writes that the program refused since the last check. */
  refused: string[] = [];
}

class Tally {
  passed = 0;
  failed = 0;
  /** How each job ended, which shows that the kills came during the work. */
  readonly jobs = new Map<string, number>();

  check(name: string, failure?: string) {
    if (failure === undefined) {
      ++this.passed;
    } else {
      ++this.failed;
      console.log(`soak: FAILED ${name}: ${failure}`);
    }
  }

  job(name: string, outcome: string) {
    const key = `${name} ${outcome}`;
    this.jobs.set(key, (this.jobs.get(key) ?? 0) + 1);
  }
}

/** What the store holds of each kind that the ledger keeps, as `id text`. */
function held(program: Program) {
  // Nothing inside is a named function, which the compiler would name with a helper of its own.
  return program.page.evaluate(async () => {
    const { ostrel } = window;
    const todos = (await ostrel.invoke('db_list_todos')) as { id: number; subItem: string }[];
    const rows = (await ostrel.invoke('db_cust_list', { kind: 'customer' })) as {
      id: number;
      fields: Partial<Record<string, string>>;
    }[];
    return {
      todos: todos.map((todo) => `${todo.id} ${todo.subItem}`),
      profiles: rows.map((row) => `${row.id} ${row.fields.name ?? ''}`),
      cart: (await ostrel.invoke('db_list_cart_ids')) as string[],
    };
  });
}

async function checkWrites(program: Program, ledger: Ledger, tally: Tally) {
  const store = await held(program);
  const lost = <T>(kind: string, entries: T[], key: (entry: T) => string, stored: string[]) => {
    const there = new Set(stored);
    const gone = entries.filter((entry) => !there.has(key(entry)));
    const failure = gone.length
      ? `${gone.length} answered but lost, as ${JSON.stringify(gone.slice(0, 5))}`
      : undefined;
    tally.check(`the ${entries.length} ${kind}`, failure);
    return gone;
  };
  // Each loss is told once.
  const pair = ([id, text]: [number, string]) => `${id} ${text}`;
  for (const [id] of lost('to-dos', [...ledger.todos], pair, store.todos)) ledger.todos.delete(id);
  for (const [id] of lost('profiles', [...ledger.profiles], pair, store.profiles))
    ledger.profiles.delete(id);
  for (const id of lost('in the cart', [...ledger.cart], String, store.cart))
    ledger.cart.delete(id);

  const refusals = [...new Set(ledger.refused)].join('; ');
  tally.check('the small writes before the kill', refusals ? `refused: ${refusals}` : undefined);
  ledger.refused = [];
}

/** Through the portal's page as the agent does, which the export needs, or straight to the service. */
async function signIn(desktop: Desktop, program: Program, throughPortal: boolean) {
  if (!throughPortal) {
    answered(await call(program, 'shop_login', { ...AGENT, externalUid: AGENT.empNo }), 'sign-in');
    answered(await call(program, 'set_use_mock', { value: true }), 'sample mode');
    return;
  }
  await new Ui(desktop, program).scan();
  await until(async () => {
    const status = answered(await call(program, 'probe_biz_login'), 'sign-in');
    if (!(status as { loggedIn: boolean }).loggedIn) throw new Error(JSON.stringify(status));
  });
}

/** Small writes, one after another, until the program is gone. */
async function writeSteadily(program: Program, ledger: Ledger, cycle: number) {
  for (let write = 0; ; write++) {
    const text = `soak ${cycle}.${write}`;
    const kind = random.below(3);
    const cartId = `soak-${random.below(CART_POOL)}`;
    let reply: Reply;
    try {
      if (kind === 0) {
        reply = await call(program, 'db_upsert_todo', { item: { subItem: text } });
      } else if (kind === 1) {
        const row = { fields: { name: text }, isManual: true };
        reply = await call(program, 'db_cust_upsert', { kind: 'customer', row });
      } else {
        const item = { clientMainId: cartId, clientName: text };
        reply = await call(program, 'db_add_to_cart', { item });
      }
    } catch {
      return; // killed
    }
    if ('refusal' in reply) {
      ledger.refused.push(String(reply.refusal));
    } else if (kind === 0) {
      ledger.todos.set((reply.answer as { id: number }).id, text);
    } else if (kind === 1) {
      ledger.profiles.set((reply.answer as { id: number }).id, text);
    } else {
      ledger.cart.add(cartId);
    }
    ++ledger.written;
    await sleep(random.below(30));
  }
}

/**
 * Puts a few of the customers just collected into the cart. An id that the cache no longer holds,
 * as after a cleaning, is answered as an update too, so only what the cart then lists is kept.
 */
async function addCollected(program: Program, ledger: Ledger): Promise<Reply> {
  const cache = await call(program, 'db_list_cache');
  if ('refusal' in cache) return cache;
  const ids = (cache.answer as { clientMainId: string }[])
    .filter(() => random.chance(0.05))
    .map((customer) => customer.clientMainId);
  const added = await call(program, 'db_add_cache_ids_to_cart', { ids });
  if ('refusal' in added) return added;
  const listed = await call(program, 'db_list_cart_ids');
  if ('refusal' in listed) return listed;
  const inCart = new Set(listed.answer as string[]);
  for (const id of ids) if (inCart.has(id)) ledger.cart.add(id);
  return added;
}

/** The jobs of one start, and which of them the kill cut short. */
class Work {
  private readonly running = new Set<string>();
  private readonly started: Promise<void>[] = [];

  private constructor(
    private readonly program: Program,
    private readonly tally: Tally,
  ) {}

  /** Hears the end of each job that is answered at its start. */
  static async listen(program: Program, tally: Tally) {
    const work = new Work(program, tally);
    await program.page.exposeFunction('soakEnded', (event: string) => {
      for (const [name, end] of Object.entries(ENDS))
        if (end === event && work.running.delete(name)) tally.job(name, 'done');
    });
    await program.page.evaluate(async (events) => {
      const ended = (window as unknown as { soakEnded: (event: string) => void }).soakEnded;
      for (const event of events)
        await window.ostrel.listen(event, (payload) => {
          if ((payload as { finished?: boolean }).finished) ended(event);
        });
    }, Object.values(ENDS));
    return work;
  }

  /** Starts a job after a pause. */
  start(name: string, delay: number, run: () => Promise<Reply>) {
    const going = async () => {
      await sleep(delay);
      this.running.add(name);
      const reply = await run();
      if ('refusal' in reply) {
        this.running.delete(name);
        this.tally.job(name, 'refused');
      } else if (!ENDS[name]) {
        this.running.delete(name);
        this.tally.job(name, 'done');
      }
    };
    this.started.push(going().catch(() => undefined)); // cut by the kill
  }

  async kill() {
    await this.program.run.kill();
    for (const name of this.running) this.tally.job(name, 'cut');
    this.running.clear();
    await Promise.all(this.started);
    await this.program.page.browser().disconnect();
  }
}

interface Cycle {
  ledger: Ledger;
  tally: Tally;
  throughPortal: boolean;
  cycle: number;
}

/** Sets the work going, and kills the program at a random moment within it. */
async function workAndKill(
  home: Home,
  program: Program,
  { ledger, tally, throughPortal, cycle }: Cycle,
) {
  const work = await Work.listen(program, tally);
  const killAt = 50 + schedule.below(WORK_MS);
  const when = () => schedule.below(killAt);
  const example = join(home.path, 'example.xlsx');
  const writing = writeSteadily(program, ledger, cycle);
  work.start('collection', when(), async () => {
    const args = { pageSize: 10, useMock: !throughPortal, cookie: '' };
    const collected = await call(program, 'collect_start', args);
    return 'refusal' in collected ? collected : addCollected(program, ledger);
  });
  work.start('cleaning', when(), () => call(program, 'data_clean_start', { options: CLEAN }));
  work.start('import', when(), async () => {
    const saved = await call(program, 'import_example_save', { path: example });
    return 'refusal' in saved ? saved : call(program, 'import_start', { path: example });
  });
  work.start('dictionaries', when(), () => call(program, 'dict_sync_start'));
  if (throughPortal) {
    const path = join(home.path, 'export.xlsx');
    work.start('export', when(), () => call(program, 'export_order_with_progress', { path }));
  }
  await sleep(killAt);
  await work.kill();
  await writing;
}

/** Gives the number of kills. */
async function soak(desktop: Desktop, home: Home, tally: Tally): Promise<number> {
  const ledger = new Ledger();
  for (let cycle = 0; ; cycle++) {
    let program: Program;
    try {
      program = await Program.start(desktop, home);
      tally.check('a start');
    } catch (error) {
      tally.check('a start', String(error));
      return cycle; // every start after would fail the same way
    }
    const throughPortal = schedule.chance(0.5);
    try {
      await signIn(desktop, program, throughPortal);
      await checkWrites(program, ledger, tally);
    } catch (error) {
      tally.check('the checks of a start', String(error));
    }
    if (cycle === KILLS) {
      await program.close();
      return cycle;
    }
    await workAndKill(home, program, { ledger, tally, throughPortal, cycle });
    if ((cycle + 1) % 10 === 0)
      console.log(`soak: ${cycle + 1} kills, ${ledger.written} small writes answered`);
  }
}

console.log(`soak: ${KILLS} kills, seed ${SEED}`);
const [desktop, standins] = [await Desktop.start(), await Standins.start(120)];
const home = new Home();
home.install(standins.settings);
const tally = new Tally();
try {
  const kills = await soak(desktop, home, tally);
  const jobs = [...tally.jobs].sort().map(([outcome, times]) => `${outcome} ${times}`);
  console.log(`soak: jobs ${jobs.join(', ')}`);
  const checks = tally.passed + tally.failed;
  console.log(`soak: ${kills} kills, ${kills} restarts, ${checks} checks`);
  console.log(`${tally.passed} passed, ${tally.failed} failed`);
} finally {
  standins.stop();
  desktop.stop();
  if (tally.failed) console.log(`soak: the home is kept at ${home.path}`);
  else home.remove();
}
process.exitCode = tally.failed ? 1 : 0;
