/** The time in milliseconds and six random characters. Unique, but no secret. */
export function unique_id(): string {
  return `${Date.now()}-${Math.random().toString(36).slice(2, 8).padEnd(6, '0')}`;
}
