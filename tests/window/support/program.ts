import assert from 'node:assert';
import { type ChildProcess, spawn } from 'node:child_process';
import { once } from 'node:events';
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { type AddressInfo, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

import puppeteer, { type Page } from 'puppeteer-core';

import type { Desktop } from './desktop';
import { until } from './until';

export const EMPTY_SHELL = 'build/release/bench/ostrel_empty';

/** One user's folders. Runs with different homes never meet. */
export class Home {
  readonly path = mkdtempSync(join(tmpdir(), 'ostrel-'));
  readonly store = join(this.path, 'data/com.ostrel.desktop/ostrel');
  readonly env = {
    HOME: this.path,
    XDG_DATA_HOME: join(this.path, 'data'),
    XDG_CONFIG_HOME: join(this.path, 'config'),
    XDG_CACHE_HOME: join(this.path, 'cache'),
    XDG_RUNTIME_DIR: this.path,
  };

  constructor(public executable = 'build/ostrel') {}

  /** A settings file lies beside the program, so this gives the home a copy of its own. */
  install(settings: string) {
    const copy = join(this.path, 'ostrel');
    copyFileSync(this.executable, copy);
    writeFileSync(join(this.path, 'Ostrel.ini'), settings);
    this.executable = copy;
  }

  remove() {
    rmSync(this.path, { recursive: true, force: true, maxRetries: 5 });
  }
}

export interface RunOptions {
  executable?: string;
  args?: string[];
  env?: NodeJS.ProcessEnv;
}

/** One process of the real program. */
export class Run {
  readonly startedAt = Date.now();
  /** The exit status, or the signal that ended it. */
  readonly ended: Promise<number | string | null>;
  stderr = '';
  private readonly child: ChildProcess;

  constructor(desktop: Desktop, home: Home, options: RunOptions = {}) {
    this.child = spawn(resolve(options.executable ?? home.executable), options.args ?? [], {
      env: { ...desktop.env, ...home.env, ...options.env },
      stdio: ['ignore', 'ignore', 'pipe'],
    });
    this.child.stderr?.on('data', (text: Buffer) => (this.stderr += text.toString()));
    this.ended = new Promise((end) =>
      this.child.on('close', (code, signal) => end(code ?? signal)),
    );
  }

  get pid(): number {
    assert(this.child.pid);
    return this.child.pid;
  }

  async kill() {
    this.child.kill('SIGKILL');
    await this.ended;
  }
}

export async function freePort(): Promise<number> {
  const server = createServer().listen(0, '127.0.0.1');
  await once(server, 'listening');
  const { port } = server.address() as AddressInfo;
  await once(server.close(), 'close');
  return port;
}

/** The page of a run that was started with `QTWEBENGINE_REMOTE_DEBUGGING` set to this port. */
export async function connect(port: number): Promise<Page> {
  const address = `http://127.0.0.1:${port}`;
  await until(async () => assert.match(await (await fetch(`${address}/json`)).text(), /ostrel:/));
  const browser = await puppeteer.connect({ browserURL: address, defaultViewport: null });
  const page = (await browser.pages()).find((open) => open.url().startsWith('ostrel:'));
  assert(page);
  await page.waitForSelector('#root > *');
  return page;
}

/** A run with its window and page in hand. */
export class Program {
  private constructor(
    readonly run: Run,
    readonly page: Page,
    readonly windowId: string,
  ) {}

  static async start(desktop: Desktop, home: Home): Promise<Program> {
    const port = await freePort();
    const run = new Run(desktop, home, { env: { QTWEBENGINE_REMOTE_DEBUGGING: String(port) } });
    try {
      return new Program(run, await connect(port), await desktop.activeWindow('Ostrel'));
    } catch (cause) {
      await run.kill();
      throw new Error(`the program did not start:\n${run.stderr}`, { cause });
    }
  }

  invoke(name: string, args?: unknown): Promise<unknown> {
    return this.page.evaluate((n, a) => window.ostrel.invoke(n, a), name, args);
  }

  /** What the call is rejected with. */
  failure(name: string, args?: unknown): Promise<unknown> {
    return this.page.evaluate(
      (n, a) =>
        window.ostrel.invoke(n, a).then(
          () => '(no failure)',
          (reason: unknown) => reason,
        ),
      name,
      args,
    );
  }

  /** Listens from now on; the result reads the `[event, payload]` pairs so far. */
  async record(...events: string[]) {
    const log = await this.page.evaluateHandle(async (names) => {
      const pairs: [string, unknown][] = [];
      for (const name of names)
        await window.ostrel.listen(name, (value) => pairs.push([name, value]));
      return pairs;
    }, events);
    return () => log.jsonValue();
  }

  /** The portal view's page, once its address holds this text. */
  portalPage(addressPart: string): Promise<Page> {
    return until(async () => {
      const pages = await this.page.browser().pages();
      const page = pages.find((candidate) => candidate.url().includes(addressPart));
      assert(page, `no page at ${addressPart}`);
      return page;
    });
  }

  /** Closes the window as its button does, and gives the exit status. */
  async close() {
    await this.page.evaluate(
      () => void setTimeout(() => void window.ostrel.invoke('window:close')),
    );
    return this.run.ended;
  }
}
