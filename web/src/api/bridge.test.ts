import { expect, test, vi } from 'vitest';

import { subscribe } from './bridge';

test('a subscription ended before the shell answered is still taken back', async () => {
  const unsubscribe = vi.fn();
  window.ostrel = { invoke: vi.fn(), listen: () => Promise.resolve(unsubscribe) };

  subscribe('window:resized', vi.fn())();
  await expect.poll(() => unsubscribe).toHaveBeenCalledOnce();
});
