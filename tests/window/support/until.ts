import { setTimeout as sleep } from 'node:timers/promises';

/** Repeats an attempt until it stops throwing; after half a minute its last error counts. */
export async function until<T>(attempt: () => T | Promise<T>): Promise<T> {
  const deadline = Date.now() + 30_000;
  for (;;) {
    try {
      return await attempt();
    } catch (error) {
      if (Date.now() > deadline) throw error;
      await sleep(50);
    }
  }
}
