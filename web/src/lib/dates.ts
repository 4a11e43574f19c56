/** Without this bound, a date input takes years of six digits. */
export const LAST_DATE = '9999-12-31';

const two_digits = (value: number) => String(value).padStart(2, '0');

export function date_text(year: number, month: number, day: number): string {
  return `${String(year).padStart(4, '0')}-${two_digits(month)}-${two_digits(day)}`;
}

/** The local date as YYYY-MM-DD. */
export function today_text(now = new Date()): string {
  return date_text(now.getFullYear(), now.getMonth() + 1, now.getDate());
}

/** The local time as HH:MM:SS. */
export function time_text(now = new Date()): string {
  return [now.getHours(), now.getMinutes(), now.getSeconds()].map(two_digits).join(':');
}

/** A stored date without the time that may follow it. */
export function date_part(text: string): string {
  return text.trim().slice(0, 10);
}

/** Year, month and day from the pattern's three groups. A day past its month's end is let through. */
export function match_date(pattern: RegExp, text: string): [number, number, number] | undefined {
  const [year = 0, month = 0, day = 0] = pattern.exec(text)?.slice(1).map(Number) ?? [];
  return month >= 1 && month <= 12 && day >= 1 && day <= 31 ? [year, month, day] : undefined;
}

/** What the agent may type for a date, as YYYY-MM-DD; empty for anything else. */
export function normalize_date_input(text: string): string {
  const typed = text.trim();
  const date =
    match_date(/^(\d{4})[-/.年](\d{1,2})[-/.月](\d{1,2})日?(?:[ T].*)?$/s, typed) ??
    match_date(/^(\d{4})(\d{2})(\d{2})$/, typed);
  return date ? date_text(...date) : '';
}
