import { readdirSync, readFileSync } from 'node:fs';

/** One row of the table. */
export interface Measurement {
  workload: string;
  milliseconds: number;
  floor: number;
  /** The ratio to stay within. */
  goal: number;
  peakMegabytes: number;
}

/** Such a run only shows that the benchmarks still work; its figures mean nothing. */
export const SMALL = 'OSTREL_BENCH_SMALL' in process.env;

export const counted = (count: number) => count.toLocaleString('en');

export function median(values: number[]): number {
  return [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? NaN;
}

/** The peaks of a process and of the engine's below it, added up: what they share counts in each. */
export function peakMegabytes(pid: number): number {
  const read = (file: string) => readFileSync(`/proc/${file}`, 'utf8');
  const statuses = readdirSync('/proc').flatMap((name) => {
    try {
      const status = read(`${Number(name)}/status`);
      const field = (key: string) =>
        Number(new RegExp(`^${key}:\\s*(\\d+)`, 'm').exec(status)?.[1]);
      return { pid: field('Pid'), parent: field('PPid'), peak: field('VmHWM') || 0 };
    } catch {
      return []; // no process, or one that has just ended
    }
  });
  const below = (root: number): number =>
    statuses.reduce(
      (sum, { pid, parent, peak }) =>
        sum + (pid === root ? peak : parent === root ? below(pid) : 0),
      0,
    );
  return (below(pid) * 1024) / 1e6;
}
