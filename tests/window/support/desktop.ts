import assert from 'node:assert';
import { type ChildProcess, execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { setTimeout as sleep } from 'node:timers/promises';

import { until } from './until';

export const SCREEN = { width: 1920, height: 1080 };

export type Point = [x: number, y: number];

/** A virtual screen with a window manager, a mouse and a keyboard. */
export class Desktop {
  readonly env: NodeJS.ProcessEnv;
  private readonly children: ChildProcess[];

  private constructor(server: ChildProcess, display: string) {
    this.children = [server];
    this.env = {
      ...process.env,
      DISPLAY: display,
      QT_QPA_PLATFORM: 'xcb',
      LC_ALL: 'C.UTF-8',
      ...(process.getuid?.() === 0 && { QTWEBENGINE_DISABLE_SANDBOX: '1' }),
    };
  }

  static async start(): Promise<Desktop> {
    const screen = ['-screen', '0', `${SCREEN.width}x${SCREEN.height}x24`];
    const server = spawn('Xvfb', ['-displayfd', '1', '-noreset', ...screen], {
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    const [number] = (await once(server.stdout, 'data')) as [Buffer];
    const desktop = new Desktop(server, `:${number.toString().trim()}`);
    desktop.spawn('openbox');
    await until(() => assert.match(desktop.run('xprop', '-root'), /_NET_CLIENT_LIST/));
    return desktop;
  }

  stop() {
    for (const child of this.children.reverse()) child.kill();
  }

  /** Starts a program that ends with the desktop. */
  spawn(command: string, ...args: string[]) {
    this.children.push(spawn(command, args, { env: this.env, stdio: 'ignore' }));
  }

  run(command: string, ...args: (string | number)[]): string {
    const options = {
      env: this.env,
      encoding: 'utf8',
      stdio: 'pipe',
      maxBuffer: Infinity,
    } as const;
    return execFileSync(command, args.map(String), options).trim();
  }

  xdotool(...args: (string | number)[]): string {
    return this.run('xdotool', ...args);
  }

  /** Waits for the window with this title to have the keyboard, and gives its id. */
  activeWindow(title: string): Promise<string> {
    return until(() => {
      const id = this.xdotool('getactivewindow');
      assert.equal(this.xdotool('getwindowname', id), title);
      return id;
    });
  }

  geometry(id: string) {
    const report = this.run('xwininfo', '-id', id);
    const read = (name: string) => Number(new RegExp(`${name}: +(-?\\d+)`).exec(report)?.[1]);
    const [x, y] = [read('Absolute upper-left X'), read('Absolute upper-left Y')];
    return { x, y, width: read('Width'), height: read('Height') };
  }

  /** Drags through the points at a hand's pace, which leaves the program time to react. */
  async drag(start: Point, ...path: Point[]) {
    this.xdotool('mousemove', ...start, 'sleep', 0.1, 'mousedown', 1);
    const steps = 12;
    let [fromX, fromY] = start;
    for (const [x, y] of path) {
      for (let step = 1; step <= steps; step++) {
        await sleep(60);
        const along = (from: number, to: number) => Math.round(from + ((to - from) * step) / steps);
        this.xdotool('mousemove', along(fromX, x), along(fromY, y));
      }
      [fromX, fromY] = [x, y];
    }
    this.xdotool('sleep', 0.1, 'mouseup', 1);
  }
}
