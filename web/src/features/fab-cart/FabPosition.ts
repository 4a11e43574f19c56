import { type FabCartPos, ui_load_fab_cart_pos, ui_save_fab_cart_pos } from '../../api/application';
import { ignore } from '../../lib/ignore';
import { clamp } from '../../lib/numbers';
import { members_of, read_stored, write_stored } from '../../lib/storage';
import { Store } from '../../lib/store';
import { Timer } from '../../lib/timer';

const STORAGE_KEY = 'ostrel.fabCart.pos';
const SIZE = 52;
const MARGIN = 12;
const HOME_COLUMN = 280;
const SAVE_DELAY_MS = 120;

/** A minimised window can report a tiny size, which must not drag the button into its corner. */
const has_room = () => innerWidth >= 356 && innerHeight >= 224;

/** On the home page the button keeps to the right-hand column, clear of the portal view. */
function top_left(home: boolean): FabCartPos {
  return home
    ? { x: Math.max(MARGIN, innerWidth - HOME_COLUMN) + MARGIN, y: 160 }
    : { x: MARGIN, y: 104 };
}

function clamped({ x, y }: FabCartPos, home: boolean): FabCartPos {
  const least = top_left(home);
  return {
    x: clamp(x, least.x, innerWidth - SIZE - MARGIN),
    y: clamp(y, least.y, innerHeight - SIZE - MARGIN),
  };
}

/**
 * The window's bottom bar is the one strip that holds no control on any page, so the button rests on
 * it, as low as the margin lets it; any higher, it would cover the last buttons of a page.
 */
const default_position = (home: boolean) =>
  clamped({ x: innerWidth - SIZE - 22, y: innerHeight - SIZE - MARGIN }, home);

function locally_stored(): FabCartPos | undefined {
  const { x, y } = members_of(read_stored(STORAGE_KEY));
  return typeof x === 'number' && typeof y === 'number' ? { x, y } : undefined;
}

const save = ({ x, y }: FabCartPos) => void ui_save_fab_cart_pos(x, y).catch(ignore);

/**
 * Where the cart button is shown. Until the agent puts it somewhere it keeps to the window's corner,
 * whatever the window's size; a place that was put returns when the window has room for it again.
 */
export class FabPosition extends Store<FabCartPos> {
  /** Where the agent put it; none while it is at its default place. */
  private committed: FabCartPos | undefined;
  private readonly saveTimer = new Timer();

  constructor(private readonly isHome: () => boolean) {
    super(default_position(isHome()));
  }

  /** A default place is not written, so that the next start finds the corner of its own window. */
  async restore() {
    const kept = await ui_load_fab_cart_pos().catch(ignore);
    const least = top_left(this.isHome());
    if (kept && kept.x >= least.x - 1 && kept.y >= least.y - 1) {
      this.take(kept);
      return;
    }
    const local = locally_stored();
    if (local) save(this.take(local));
    else this.set(default_position(this.isHome()));
  }

  followWindow() {
    if (!has_room()) return;
    this.set(
      this.committed ? clamped(this.committed, this.isHome()) : default_position(this.isHome()),
    );
  }

  followModule() {
    if (!has_room()) return;
    if (!this.committed) {
      this.set(default_position(this.isHome()));
      return;
    }
    const { x, y } = this.state;
    const put = this.take({ x, y });
    if (this.isHome() && (put.x !== x || put.y !== y)) save(put);
  }

  /** On the screen only. */
  moveTo(position: FabCartPos) {
    if (has_room()) this.set(clamped(position, this.isHome()));
  }

  commit() {
    if (!has_room()) return;
    const put = this.take(this.state);
    write_stored(STORAGE_KEY, JSON.stringify(put));
    this.saveTimer.start(SAVE_DELAY_MS, () => save(put));
  }

  private take(position: FabCartPos): FabCartPos {
    const put = clamped(position, this.isHome());
    this.committed = put;
    this.set(put);
    return put;
  }
}
