// Local storage holds only conveniences, so a failure to reach it is no error.

export function read_stored(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function write_stored(key: string, value: string) {
  try {
    localStorage.setItem(key, value);
  } catch {
    // The value is kept for this run only.
  }
}

/** The members of a stored JSON object; none when the text holds anything else. */
export function members_of(text: string | null): Partial<Record<string, unknown>> {
  try {
    return { ...(JSON.parse(text ?? '') as object | null) };
  } catch {
    return {};
  }
}
