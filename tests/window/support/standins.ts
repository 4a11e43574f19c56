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

/** A stand-in portal and service on ports of their own. */
export class Standins {
  private constructor(
    private readonly child: ChildProcess,
    private readonly service: string,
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

  async control(name: 'expire' | 'fault' | 'wait-for-stall' | 'clear', fault?: Fault) {
    const body = JSON.stringify(fault ?? {});
    await fetch(`${this.service}/standin/${name}`, { method: 'POST', body });
  }

  stop() {
    this.child.kill();
  }
}
