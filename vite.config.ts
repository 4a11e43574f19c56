import { resolve } from 'node:path';

import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';

const buildDir = resolve(process.env['OSTREL_BUILD_DIR'] ?? 'build/dev');
const devServer = { host: '127.0.0.1', port: 5177 };

export default defineConfig({
  root: 'web',
  base: './',
  publicDir: resolve(buildDir, 'public'),
  cacheDir: resolve(buildDir, 'vite'),
  plugins: [react()],
  build: {
    outDir: resolve(buildDir, 'dist'),
    emptyOutDir: true,
    target: 'chrome102',
    modulePreload: false,
  },
  // The shell relays the files, so the page cannot tell the server's address from its own.
  server: { ...devServer, strictPort: true, ws: { ...devServer, protocol: 'ws' } },
});
