import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    projects: [
      {
        test: {
          name: 'page',
          include: ['web/src/**/*.test.{ts,tsx}'],
          environment: 'jsdom',
          setupFiles: 'web/src/testing/setup.ts',
        },
      },
      {
        test: {
          name: 'window',
          include: ['tests/window/*.test.ts'],
          testTimeout: 60_000,
          hookTimeout: 60_000,
          expect: { poll: { timeout: 15_000 } },
        },
      },
    ],
    // Each file of window tests runs a display and a browser engine of its own.
    maxWorkers: 3,
  },
});
