// What ./run does without a display: the main road on a virtual screen, with pictures of it.
import { copyFileSync, mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';

import { Desktop } from './support/desktop';
import { Home, Program } from './support/program';
import { walkMainRoad } from './support/road';
import { Standins } from './support/standins';
import { Ui } from './support/ui';

const FOLDER = 'build/demo';

rmSync(FOLDER, { recursive: true, force: true });
mkdirSync(FOLDER, { recursive: true });
const [desktop, standins, home] = [await Desktop.start(), await Standins.start(2170), new Home()];
let program: Program | undefined;
try {
  home.install(standins.settings);
  program = await Program.start(desktop, home);
  const ui = new Ui(desktop, program);
  const workbook = join(home.path, 'customers.xlsx');
  let count = 0;
  await walkMainRoad(ui, workbook, (stop) => {
    const picture = join(FOLDER, `${++count}-${stop}.png`);
    ui.screenshot(picture);
    console.log(picture);
  });
  copyFileSync(workbook, join(FOLDER, 'customers.xlsx'));
  console.log(join(FOLDER, 'customers.xlsx'));
} finally {
  await program?.run.kill();
  standins.stop();
  desktop.stop();
  home.remove();
}
