import { hide_biz_embed, set_biz_embed } from '../../api/portal';
import { ignore } from '../../lib/ignore';

const LEAST_SIDE = 8;

interface Host {
  /** What the view is to cover; nothing while it must be hidden. */
  placeholder: () => Element | null;
  address: () => string;
  onFailure: (text: string) => void;
}

/** Keeps the core's portal view over its placeholder, one request after another. */
export class EmbedPlacement {
  private queue = Promise.resolve();
  /** Outlasts a dialog that has the view hidden at the time. */
  private mustNavigate = false;

  constructor(private readonly host: Host) {}

  place_biz_embed(navigate = false) {
    this.mustNavigate ||= navigate;
    this.queue = this.queue.then(() => this.place());
  }

  private async place() {
    const box = this.host.placeholder()?.getBoundingClientRect();
    const fits = box !== undefined && box.width >= LEAST_SIDE && box.height >= LEAST_SIDE;
    if (fits) await this.show(box);
    if (!fits || !this.host.placeholder()) await hide_biz_embed().catch(ignore);
  }

  private async show(box: DOMRect) {
    const navigate = this.mustNavigate;
    this.mustNavigate = false;
    try {
      await set_biz_embed({
        url: this.host.address(),
        x: Math.floor(box.left),
        y: Math.floor(box.top),
        width: Math.floor(box.width),
        height: Math.floor(box.height),
        visible: true,
        navigate,
      });
    } catch (error) {
      if (!/already exists/i.test(String(error))) this.host.onFailure(String(error));
    }
  }
}
