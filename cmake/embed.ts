// Writes a built page as the C++ table `EMBEDDED_ASSETS`, each file as one Brotli stream.
// usage: embed.ts <page folder> <output file>
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, sep } from 'node:path';
import { brotliCompressSync } from 'node:zlib';

const [folder, output] = process.argv.slice(2) as [string, string];

const files = readdirSync(folder, { recursive: true, encoding: 'utf8' })
  .filter((name) => statSync(join(folder, name)).isFile())
  .sort()
  .map((name) => ({
    key: `/${name.replaceAll(sep, '/')}`,
    bytes: readFileSync(join(folder, name)),
  }));

function hashSources(scripts: (Buffer | string)[]): string {
  const digests = scripts.map((script) => createHash('sha256').update(script).digest('base64'));
  return JSON.stringify(digests.map((digest) => ` 'sha256-${digest}'`).join(''));
}

function inlineScripts(html: Buffer): string[] {
  const elements = html.toString().matchAll(/<script[^>]*>(.*?)<\/script>/gs);
  return [...elements].flatMap(([, text]) => (text ? [text] : []));
}

const streams = files.map(
  ({ bytes }, index) =>
    `const unsigned char kFile${index}[] = {${brotliCompressSync(bytes).join()}};`,
);
const entries = files.map(({ key, bytes }, index) => {
  const hashes = hashSources(key.endsWith('.html') ? inlineScripts(bytes) : []);
  return `    {${JSON.stringify(key)}, kFile${index}, ${bytes.length}, ${hashes}},`;
});
const scripts = files.filter(({ key }) => key.endsWith('.js')).map(({ bytes }) => bytes);

writeFileSync(
  output,
  `#include "shell/context/assets.h"

namespace ostrel {

${streams.join('\n')}

constexpr EmbeddedFile kFiles[] = {
${entries.join('\n')}
};

extern constinit const EmbeddedAssets EMBEDDED_ASSETS{kFiles, ${hashSources(scripts)}};

} // namespace ostrel
`,
);
