// Draws icon.svg at every size that the page and an installer need.
// usage: render.ts <page folder> <bundle folder>
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { Resvg } from '@resvg/resvg-js';

const drawing = readFileSync(new URL('icon.svg', import.meta.url));

function png(size: number): Buffer {
  const options = {
    fitTo: { mode: 'width', value: size },
    font: { loadSystemFonts: false },
  } as const;
  return new Resvg(drawing, options).render().asPng();
}

function ico(sizes: number[]): Buffer {
  const images = sizes.map((size) => ({ size, bytes: png(size) }));
  const directory = Buffer.alloc(6 + 16 * images.length);
  directory.writeUInt16LE(1, 2); // an icon, not a cursor
  directory.writeUInt16LE(images.length, 4);
  let offset = directory.length;
  images.forEach(({ size, bytes }, index) => {
    const entry = directory.subarray(6 + 16 * index);
    entry.fill(size % 256, 0, 2); // width and height, where 0 stands for 256
    entry.writeUInt16LE(1, 4); // colour planes
    entry.writeUInt16LE(32, 6); // bits per pixel
    entry.writeUInt32LE(bytes.length, 8);
    entry.writeUInt32LE(offset, 12);
    offset += bytes.length;
  });
  return Buffer.concat([directory, ...images.map(({ bytes }) => bytes)]);
}

function icnsChunk(type: string, body: Buffer): Buffer {
  const header = Buffer.alloc(8);
  header.write(type, 'ascii');
  header.writeUInt32BE(header.length + body.length, 4);
  return Buffer.concat([header, body]);
}

function icns(sizeByType: Record<string, number>): Buffer {
  const images = Object.entries(sizeByType).map(([type, size]) => icnsChunk(type, png(size)));
  return icnsChunk('icns', Buffer.concat(images));
}

function write(folder: string, files: Record<string, Buffer>) {
  mkdirSync(folder, { recursive: true });
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(folder, name), bytes);
}

const [pageFolder, bundleFolder] = process.argv.slice(2) as [string, string];
const windowsIcon = ico([32, 64, 128, 256]);

write(pageFolder, {
  'favicon.ico': windowsIcon,
  'favicon-32.png': png(32),
  'icon-256.png': png(256),
  'apple-touch-icon.png': png(310),
  'icon.png': png(512),
});
write(bundleFolder, {
  'icon.ico': windowsIcon,
  'icon.icns': icns({ ic07: 128, ic08: 256, ic09: 512 }),
  '32x32.png': png(32),
  '128x128.png': png(128),
  '128x128@2x.png': png(256),
});
