import { act, renderHook } from '@testing-library/react';
import { expect, test, vi } from 'vitest';

import { fake_core, pass, refuse } from '../testing/fakeCore';
import { core_event } from './bridge';
import { check_for_update_once } from './update';
import { useJob } from './useJob';
import { run_with_window_restored } from './window';

const on_progress = core_event<string>('progress');

test('a subscription ended before the shell answered is still taken back', async () => {
  vi.useFakeTimers();
  const core = fake_core();
  on_progress(vi.fn()).stop();
  on_progress(vi.fn());
  await pass();
  expect(core.listeners.size).toBe(1);
});

test('checks that overlap share one request, and a failed one is not kept', async () => {
  const core = fake_core({ check_for_update: () => refuse('断网') });
  const outcomes = await Promise.allSettled([check_for_update_once(), check_for_update_once()]);
  expect(outcomes).toMatchObject([{ reason: '断网' }, { reason: '断网' }]);
  expect(core.calls).toHaveLength(1);
  await expect(check_for_update_once()).rejects.toBe('断网');
  expect(core.calls).toHaveLength(2);
});

test('a job that ends before its start is answered is heard, and its last payload wins', async () => {
  const core = fake_core();
  const onProgress = vi.fn();
  const job = renderHook(() =>
    useJob(on_progress, { onProgress, onListenFailure: vi.fn() }),
  ).result;
  const run = (...events: string[]) =>
    job.current.run(
      () => {
        for (const payload of events) core.emit('progress', payload);
        return Promise.resolve('answer');
      },
      (answer, last) => last ?? answer,
    );

  await act(() => run('half', 'finished'));
  expect(job.current.progress).toBe('finished');
  expect(onProgress.mock.calls).toEqual([['half'], ['finished']]);

  await act(() => run());
  expect(job.current.progress).toBe('answer');
});

test('a maximised window is maximised again after a dialog that fails', async () => {
  const core = fake_core({ 'window:is_maximized': () => true });
  await expect(run_with_window_restored(() => refuse('失败'))).rejects.toBe('失败');
  expect(core.calls.slice(1).map(([name]) => name)).toEqual([
    'window:unmaximize',
    'window:maximize',
  ]);
});
