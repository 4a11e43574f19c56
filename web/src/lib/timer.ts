/** At most one pending call: a new start replaces it. */
export class Timer {
  private handle: ReturnType<typeof setTimeout> | undefined;

  start(delay: number, action: () => void) {
    this.cancel();
    this.handle = setTimeout(action, delay);
  }

  cancel() {
    clearTimeout(this.handle);
  }
}
