import { type ChildProcess, spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';

export const AGENT = { name: '苏晚晴', empNo: '900100200' };

/** Without a status, the requests stall until the faults are cleared. */
export interface Fault {
  route: string;
  /** How many requests pass first. */
  after?: number;
  status?: number;
  body?: string;
}

/** With `tampered` an optional update is offered, whose installer differs from the manifest's. */
export type Update = 'none' | 'optional' | 'forced' | 'tampered';

/** A stand-in portal and service on ports of their own. */
export class Standins {
  private constructor(
    private readonly child: ChildProcess,
    readonly service: string,
    /** The settings file that leads here. */
    readonly settings: string,
  ) {}

  static async start(customers: number): Promise<Standins> {
    const child = spawn('build/release/standin/standin', ['0', String(customers)], {
      stdio: ['pipe', 'pipe', 'inherit'],
    });
    const [line] = (await once(createInterface(child.stdout), 'line')) as [string];
    const { service, settings } = JSON.parse(line) as { service: string; settings: string };
    return new Standins(child, service, settings);
  }

  async control(
    name: 'expire' | 'fault' | 'wait-for-stall' | 'clear' | 'announce',
    order?: Fault | { update: Update },
  ) {
    const body = JSON.stringify(order ?? {});
    await fetch(`${this.service}/standin/${name}`, { method: 'POST', body });
  }

  stop() {
    this.child.kill();
  }
}
