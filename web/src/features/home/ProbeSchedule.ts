import { Timer } from '../../lib/timer';

export const PROBE_MS = {
  first: 3000,
  soon: 1500,
  signedIn: 240_000,
  onLoginPage: 5000,
  elsewhere: 15_000,
  /** The least between the starts of two. */
  apart: 5000,
};

/** The empty address stands for the default login page. */
export function is_login_address(address: string): boolean {
  return address === '' || /login\.html|#\/login|\/login([?#]|$)/i.test(address);
}

/** Runs one probe at a time, each followed by the next, and spares the portal bursts of them. */
export class ProbeSchedule {
  private readonly timer = new Timer();
  private active = false;
  private inFlight = false;
  private lastStart = -Infinity;

  constructor(
    private readonly probe: () => Promise<void>,
    private readonly usualDelay: () => number,
  ) {}

  start() {
    this.active = true;
    this.schedule_login_probe(PROBE_MS.first);
  }

  stop() {
    this.active = false;
    this.timer.cancel();
  }

  /** Replaces the probe that was pending. */
  schedule_login_probe(delay = this.usualDelay()) {
    if (!this.active) return;
    const earliest = this.lastStart + PROBE_MS.apart - performance.now();
    this.timer.start(Math.max(delay, earliest), () => void this.run());
  }

  private async run() {
    if (this.inFlight) return;
    this.inFlight = true;
    this.lastStart = performance.now();
    await this.probe();
    this.inFlight = false;
    this.schedule_login_probe();
  }
}
