// From an input to the drawing of its effect in the real window, with many rows against few.
import assert from 'node:assert';
import { setTimeout as sleep } from 'node:timers/promises';

import type { KeyInput } from 'puppeteer-core';

import type { Desktop } from '../tests/window/support/desktop';
import { Home, Program } from '../tests/window/support/program';
import { Standins } from '../tests/window/support/standins';
import { Ui } from '../tests/window/support/ui';
import { counted, type Measurement, median, peakMegabytes, SMALL } from './measurement';

const ROUNDS = SMALL ? 1 : 15;

interface Action {
  /** Untimed. Gives the input to be timed. */
  prepare: (ui: Ui, round: number) => Promise<() => unknown>;
  /** Where the time starts. */
  event: 'click' | 'keydown' | 'wheel';
  /** A script whose value the input changes. */
  effect: string;
}

interface Scene {
  noun: string;
  few: number;
  many: number;
  /** The stand-in portal has `count` customers. */
  fill: (ui: Ui, count: number) => Promise<void>;
  actions: Record<string, Action>;
}

const ROWS = `document.querySelector('tbody').textContent`;

const clickOn = async (ui: Ui, name: string) => {
  const control = await ui.find(name);
  return () => control.click();
};

const CUSTOMERS: Scene = {
  noun: 'customers',
  few: 200,
  many: 20_000,
  fill: (ui) => ui.collect(),
  actions: {
    'Show all of': {
      async prepare(ui) {
        await ui.click('每页条数', '10条/页', '每页条数');
        return clickOn(ui, '全部');
      },
      event: 'click',
      effect: ROWS,
    },
    'Tick one of': {
      async prepare(ui) {
        const box = await ui.page.waitForSelector('tbody input');
        return () => box?.click();
      },
      event: 'click',
      effect: `document.querySelector('tbody input').checked`,
    },
    Sort: {
      prepare: (ui, round) => clickOn(ui, round % 2 ? '产升序' : '产降序'),
      event: 'click',
      effect: `document.querySelector('.sort-tag')?.textContent`,
    },
    Filter: {
      async prepare(ui, round) {
        await ui.click('性别', round % 2 ? '男' : '女');
        return clickOn(ui, '查询');
      },
      event: 'click',
      effect: ROWS,
    },
  },
};

const PROFILES: Scene = {
  noun: 'profiles',
  few: 100,
  many: 10_000,
  async fill(ui, count) {
    await ui.loginPage();
    // In slices, for one evaluation must answer within the browser protocol's time-out.
    for (let first = 0; first < count; first += 500) {
      await ui.page.evaluate(
        async (from, to) => {
          for (let at = from; at < to; at++) {
            // No two names are alike, and they come in no order: the worst for the column's filter.
            const name = String.fromCharCode(
              0x4e00 + ((at * 7919) % 500),
              0x5000 + ((at * 104_729) % 12_007),
            );
            const fields = {
              name,
              sex: 'F',
              phone: String(13_800_000_000 + at),
              birthSolar: '1990-01-02',
            };
            await window.ostrel.invoke('db_cust_upsert', { kind: 'customer', row: { fields } });
          }
        },
        first,
        Math.min(first + 500, count),
      );
    }
    await ui.click('客户资料', '每页条数', '全部');
    await ui.see(`共 ${count} 条`);
  },
  actions: {
    'Type a letter among': {
      async prepare(ui, round) {
        await ui.click('联系电话');
        // A click may select the cell's text, which the same letter would then leave unchanged.
        return () => ui.page.keyboard.press(String(round % 10) as KeyInput);
      },
      event: 'keydown',
      effect: `document.activeElement.closest('td').title`,
    },
    'Open a column filter over': {
      async prepare(ui) {
        await ui.page.keyboard.press('Escape');
        return clickOn(ui, '筛选姓名');
      },
      event: 'click',
      effect: `document.querySelector('.column-filter__list label')?.title`,
    },
    'Scroll a step through': {
      async prepare(ui) {
        await ui.page.keyboard.press('Escape');
        await ui.page.mouse.move(700, 400);
        return () => ui.page.mouse.wheel({ deltaY: 120 });
      },
      event: 'wheel',
      effect: `[...document.querySelectorAll('[data-field=name]')].at(-1).value`,
    },
  },
};

/** Up to the end of the first frame that shows the effect. */
async function timeOf(ui: Ui, { prepare, event, effect }: Action, round: number): Promise<number> {
  const act = await prepare(ui, round);
  await sleep(200 + Math.random() * 17); // for the page to rest, at any moment between two frames
  await ui.page.evaluate(`{
    const before = ${effect};
    window.drawn = new Promise((resolve) => {
      const watch = (start) => requestAnimationFrame(() => {
        if ((${effect}) === before) return watch(start);
        const { port1, port2 } = new MessageChannel();
        port1.onmessage = () => resolve(performance.now() - start);
        port2.postMessage('after the frame');
      });
      addEventListener('${event}', ({ timeStamp }) => watch(timeStamp), { once: true, capture: true });
    });
    0 }`);
  await act();
  const time = await ui.page.evaluate('drawn');
  assert(typeof time === 'number');
  return time;
}

async function play(desktop: Desktop, scene: Scene, count: number) {
  const [standins, home] = [await Standins.start(count), new Home()];
  home.install(standins.settings);
  const program = await Program.start(desktop, home);
  try {
    const ui = new Ui(desktop, program);
    await scene.fill(ui, count);
    const times = new Map<string, number>();
    for (const [name, action] of Object.entries(scene.actions)) {
      const rounds: number[] = [];
      for (let round = 0; round < ROUNDS; round++) rounds.push(await timeOf(ui, action, round));
      times.set(name, median(rounds));
    }
    return { times, peak: peakMegabytes(program.run.pid) };
  } finally {
    await program.run.kill();
    standins.stop();
    home.remove();
  }
}

export async function measurePage(desktop: Desktop): Promise<Measurement[]> {
  const measurements: Measurement[] = [];
  for (const scene of [CUSTOMERS, PROFILES]) {
    const count = SMALL ? scene.few : scene.many;
    const many = await play(desktop, scene, count);
    const few = SMALL ? many : await play(desktop, scene, scene.few);
    for (const [name, milliseconds] of many.times) {
      measurements.push({
        workload: `${name} ${counted(count)} ${scene.noun}`,
        milliseconds,
        floor: few.times.get(name) ?? NaN,
        goal: 3,
        peakMegabytes: many.peak,
      });
    }
  }
  return measurements;
}
