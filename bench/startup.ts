// From the start of the process to the first drawn page, against an empty page in the same shell.
import { setTimeout as sleep } from 'node:timers/promises';

import type { Desktop } from '../tests/window/support/desktop';
import { connect, EMPTY_SHELL, freePort, Home, Run } from '../tests/window/support/program';
import { type Measurement, median, peakMegabytes, SMALL } from './measurement';

const ROUNDS = SMALL ? 1 : 9;

async function start(desktop: Desktop, home: Home, executable: string) {
  const port = await freePort();
  const env = { QTWEBENGINE_REMOTE_DEBUGGING: String(port) };
  const run = new Run(desktop, home, { executable, env });
  try {
    await sleep(1500); // a debugger that attached any sooner would be measured too
    const page = await connect(port);
    const paintedAt = await page.waitForFunction(() => {
      const [paint] = performance.getEntriesByName('first-contentful-paint');
      return paint && performance.timeOrigin + paint.startTime;
    });
    return {
      time: Number(await paintedAt.jsonValue()) - run.startedAt,
      peak: peakMegabytes(run.pid),
    };
  } finally {
    await run.kill();
  }
}

export async function measureStartUp(desktop: Desktop): Promise<Measurement[]> {
  const home = new Home();
  try {
    const rounds = [];
    for (let round = 0; round < ROUNDS; round++) {
      const real = await start(desktop, home, home.executable);
      rounds.push({ ...real, floor: (await start(desktop, home, EMPTY_SHELL)).time });
    }
    return [
      {
        workload: 'Start, up to the first drawn page',
        milliseconds: median(rounds.map(({ time }) => time)),
        floor: median(rounds.map(({ floor }) => floor)),
        goal: 1.4,
        peakMegabytes: median(rounds.map(({ peak }) => peak)),
      },
    ];
  } finally {
    home.remove();
  }
}
