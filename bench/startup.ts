// From the start of the process to the first drawn page, against an empty page in the same shell.
import { setTimeout as sleep } from 'node:timers/promises';

import { Desktop } from '../tests/window/support/desktop';
import { connect, EMPTY_SHELL, freePort, Home, Run } from '../tests/window/support/program';

const ROUNDS = 9;

async function millisecondsToFirstPaint(desktop: Desktop, home: Home, executable: string) {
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
    return Number(await paintedAt.jsonValue()) - run.startedAt;
  } finally {
    await run.kill();
  }
}

function median(values: number[]): number {
  return values.sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? NaN;
}

const desktop = await Desktop.start();
const home = new Home();
try {
  const real: number[] = [];
  const empty: number[] = [];
  for (let round = 0; round < ROUNDS; round++) {
    real.push(await millisecondsToFirstPaint(desktop, home, 'build/ostrel'));
    empty.push(await millisecondsToFirstPaint(desktop, home, EMPTY_SHELL));
  }
  const [time, floor] = [median(real), median(empty)];
  console.log(
    `start-up to the first drawn page: ${time.toFixed(0)} ms, ` +
      `empty page ${floor.toFixed(0)} ms, ratio ${(time / floor).toFixed(2)}`,
  );
} finally {
  desktop.stop();
  home.remove();
}
