import { cleanup } from '@testing-library/react';
import { afterEach, vi } from 'vitest';

// jsdom lays nothing out, and so lacks these.
Element.prototype.scrollIntoView = vi.fn();
Element.prototype.scrollTo = vi.fn();
globalThis.ResizeObserver = class {
  observe = vi.fn();
  unobserve = vi.fn();
  disconnect = vi.fn();
};

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  localStorage.clear();
});
