import { useSyncExternalStore } from 'react';

/** State that lives outside React, so that timers and late answers always see the latest. */
export class Store<State extends object> {
  private readonly listeners = new Set<() => void>();

  constructor(private current: State) {}

  get state(): Readonly<State> {
    return this.current;
  }

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };

  /** Calls back whenever this value changes, until the returned function is called. */
  watch<Key extends keyof State>(key: Key, onChange: (value: State[Key]) => void): () => void {
    let seen = this.current[key];
    return this.subscribe(() => {
      if (seen === this.current[key]) return;
      seen = this.current[key];
      onChange(seen);
    });
  }

  protected set(change: Partial<State>) {
    this.current = { ...this.current, ...change };
    for (const listener of this.listeners) listener();
  }
}

export function useStore<State extends object>(store: Store<State>): Readonly<State> {
  return useSyncExternalStore(store.subscribe, () => store.state);
}
