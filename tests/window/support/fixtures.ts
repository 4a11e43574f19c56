import { test as base } from 'vitest';

import { Desktop } from './desktop';
import { EMPTY_SHELL, Home, Program } from './program';
import { Standins } from './standins';
import { Ui } from './ui';
import { Updates } from './updates';

interface Fixtures {
  desktop: Desktop;
  home: Home;
  /** With 120 customers. */
  standins: Standins;
  /** Starts the program in the test's home. What still runs when the test ends is killed. */
  start: () => Promise<Program>;
  /** As `start`, talking to `standins`, for a test that works the page as the agent does. */
  open: () => Promise<Ui>;
  program: Program;
  /** A program that talks to `standins`. */
  online: Program;
  /** Has what `start` starts talk to `standins`, and look for its updates there too. */
  updates: Updates;
}

/* eslint-disable no-empty-pattern -- Vitest reads a fixture's needs from its first parameter. */
const homeOf =
  (executable?: string) =>
  async ({}, use: (home: Home) => Promise<void>) => {
    const home = new Home(executable);
    await use(home);
    home.remove();
  };

export const test = base.extend<Fixtures>({
  desktop: async ({}, use) => {
    const desktop = await Desktop.start();
    await use(desktop);
    desktop.stop();
  },
  home: homeOf(),
  standins: async ({}, use) => {
    const standins = await Standins.start(120);
    await use(standins);
    standins.stop();
  },
  start: async ({ desktop, home }, use) => {
    const programs: Program[] = [];
    await use(async () => {
      const program = await Program.start(desktop, home);
      programs.push(program);
      return program;
    });
    for (const program of programs) await program.run.kill();
  },
  // eslint-disable-next-line @typescript-eslint/no-unused-vars -- naming it sets it up
  open: async ({ desktop, start, updates }, use) => use(async () => new Ui(desktop, await start())),
  program: async ({ start }, use) => use(await start()),
  online: async ({ home, standins, start }, use) => {
    home.install(standins.settings);
    await use(await start());
  },
  updates: async ({ home, standins }, use) => {
    const updates = await Updates.start(home, standins);
    await use(updates);
    updates.stop();
  },
});

/** The same program around an empty page, which leaves the portal view and the jobs to the test. */
export const shellTest = test.extend<Pick<Fixtures, 'home'>>({ home: homeOf(EMPTY_SHELL) });
