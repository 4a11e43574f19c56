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

const default_position = (home: boolean) =>
  clamped({ x: innerWidth - SIZE - 22, y: innerHeight - SIZE - 56 }, home);

function locally_stored(): FabCartPos | undefined {
  const { x, y } = members_of(read_stored(STORAGE_KEY));
  return typeof x === 'number' && typeof y === 'number' ? { x, y } : undefined;
}

const save = ({ x, y }: FabCartPos) => void ui_save_fab_cart_pos(x, y).catch(ignore);

/** Where the cart button is shown. It returns to where it was put when the window has room again. */
export class FabPosition extends Store<FabCartPos> {
  private committed: FabCartPos;
  private readonly saveTimer = new Timer();

  constructor(private readonly isHome: () => boolean) {
    super(default_position(isHome()));
    this.committed = this.state;
  }

  async restore() {
    const kept = await ui_load_fab_cart_pos().catch(ignore);
    const least = top_left(this.isHome());
    const isAcceptable = kept && kept.x >= least.x - 1 && kept.y >= least.y - 1;
    this.take(isAcceptable ? kept : (locally_stored() ?? default_position(this.isHome())));
    if (!isAcceptable) save(this.committed);
  }

  followWindow() {
    this.moveTo(this.committed);
  }

  followModule() {
    if (!has_room()) return;
    const { x, y } = this.state;
    this.take({ x, y });
    if (this.isHome() && (this.state.x !== x || this.state.y !== y)) save(this.committed);
  }

  /** On the screen only. */
  moveTo(position: FabCartPos) {
    if (has_room()) this.set(clamped(position, this.isHome()));
  }

  commit() {
    if (!has_room()) return;
    this.take(this.state);
    write_stored(STORAGE_KEY, JSON.stringify(this.committed));
    this.saveTimer.start(SAVE_DELAY_MS, () => save(this.committed));
  }

  private take(position: FabCartPos) {
    this.committed = clamped(position, this.isHome());
    this.set(this.committed);
  }
}
