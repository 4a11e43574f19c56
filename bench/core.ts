import { execFileSync } from 'node:child_process';

import { counted, type Measurement } from './measurement';

interface Result {
  name: string;
  real_time: number;
  floor_ms: number;
  goal: number;
  peak_MB: number;
}

export function measureCore(): Measurement[] {
  const report = execFileSync('build/release/bench/core_bench', ['--benchmark_format=json'], {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return (JSON.parse(report) as { benchmarks: Result[] }).benchmarks.map((result) => {
    const [name = '', size] = result.name.split('/');
    return {
      workload: name.replace('{}', counted(Number(size))),
      milliseconds: result.real_time,
      floor: result.floor_ms,
      goal: result.goal,
      peakMegabytes: result.peak_MB,
    };
  });
}
