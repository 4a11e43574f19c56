// Runs every benchmark, or those of the named groups, and prints one table in Markdown.
import { Desktop } from '../tests/window/support/desktop';
import { measureCore } from './core';
import { counted, type Measurement } from './measurement';
import { measurePage } from './page';
import { measureStartUp } from './startup';

const GROUPS: Record<string, (desktop: Desktop) => Measurement[] | Promise<Measurement[]>> = {
  core: measureCore,
  startup: measureStartUp,
  page: measurePage,
};

const milliseconds = (time: number) => (time < 100 ? time.toFixed(1) : counted(Math.round(time)));

const COLUMNS: [title: string, width: number, cell: (row: Measurement) => string][] = [
  ['Workload', 42, (row) => row.workload],
  ['Time, ms', 8, (row) => milliseconds(row.milliseconds)],
  ['Floor, ms', 9, (row) => milliseconds(row.floor)],
  ['Ratio', 5, (row) => (row.milliseconds / row.floor).toFixed(2)],
  ['Goal', 4, (row) => row.goal.toFixed(1)],
  ['Peak, MB', 8, (row) => row.peakMegabytes.toFixed(0)],
];

function printLine(textOf: (column: (typeof COLUMNS)[number], isFirst: boolean) => string) {
  const cells = COLUMNS.map((column, at) =>
    textOf(column, at === 0)[at === 0 ? 'padEnd' : 'padStart'](column[1]),
  );
  console.log(`| ${cells.join(' | ')} |`);
}

const wanted = process.argv.slice(2);
const desktop = await Desktop.start();
try {
  printLine(([title]) => title);
  printLine(([, width], isFirst) => (isFirst ? '' : ':').padStart(width, '-'));
  for (const [group, measure] of Object.entries(GROUPS)) {
    if (wanted.length > 0 && !wanted.includes(group)) continue;
    for (const row of await measure(desktop)) printLine(([, , cell]) => cell(row));
  }
} finally {
  desktop.stop();
}
