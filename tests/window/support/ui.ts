import assert from 'node:assert';

import type { ElementHandle, Page } from 'puppeteer-core';

import type { Desktop, Point } from './desktop';
import type { Program } from './program';
import { until } from './until';

const CONTROLS = 'button, input, textarea, [role=option], [role=separator], label';

/**
 * Works the page as the agent does. Clicks are the real mouse's, so they fail on whatever is covered,
 * be it by a dialog or by the portal view.
 */
export class Ui {
  readonly page: Page;

  constructor(
    readonly desktop: Desktop,
    readonly program: Program,
  ) {
    this.page = program.page;
  }

  /** Waits for the first usable control with this accessible name or text, inside `scope`. */
  find(name: string, scope = 'body'): Promise<ElementHandle<HTMLElement>> {
    return until(async () => {
      const found = await this.page.evaluateHandle(
        (wanted, selector) =>
          [...document.querySelectorAll<HTMLElement>(selector)].find((control) => {
            const label = control.getAttribute('aria-label') ?? control.textContent;
            if (label.trim() !== wanted || control.matches(':disabled')) return false;
            control.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            const { x, y, width, height } = control.getBoundingClientRect();
            return control.contains(document.elementFromPoint(x + width / 2, y + height / 2));
          }),
        name,
        `${scope} :is(${CONTROLS})`,
      );
      assert(found.asElement(), `nothing to click on is called ${name}:\n${await this.text()}`);
      return found as ElementHandle<HTMLElement>;
    });
  }

  /** The middle of an element on the screen. `origin` is where its page lies in the window. */
  async pointOf(element: ElementHandle, origin = { x: 0, y: 0 }): Promise<Point> {
    const box = await element.boundingBox();
    assert(box);
    const { x, y } = this.desktop.geometry(this.program.windowId);
    return [
      Math.round(x + origin.x + box.x + box.width / 2),
      Math.round(y + origin.y + box.y + box.height / 2),
    ];
  }

  /** Clicks each in turn. */
  async click(...names: string[]) {
    for (const name of names) await this.clickIn('body', name);
  }

  async clickIn(scope: string, name: string) {
    const point = await this.pointOf(await this.find(name, scope));
    const heard = await this.page.evaluateHandle(() => {
      const state = { released: false };
      addEventListener('pointerup', () => (state.released = true), { once: true, capture: true });
      return state;
    });
    this.desktop.xdotool('mousemove', ...point, 'click', 1);
    await until(async () => assert((await heard.jsonValue()).released, `${name} got no click`));
  }

  /** Adds to what the box holds. */
  async type(name: string, text: string) {
    await this.click(name);
    await this.page.keyboard.press('End');
    await this.page.keyboard.type(text);
  }

  text(selector = 'body'): Promise<string> {
    return this.page.$eval(selector, (element) => (element as HTMLElement).innerText);
  }

  /** Waits for this text to be on the page. */
  async see(text: string) {
    await until(async () => {
      const shown = await this.text();
      assert(shown.includes(text), `the page does not say ${text}:\n${shown}`);
    });
  }

  /** Answers the native file dialog of this title. */
  async chooseFile(title: string, path: string) {
    await this.desktop.activeWindow(`${title} — Ostrel`);
    this.desktop.xdotool('type', '--delay', 4, path);
    this.desktop.xdotool('key', 'Return');
    await this.desktop.activeWindow('Ostrel');
  }

  /** Waits for the portal's login page, which ends the start-up, to fill its placeholder. */
  async loginPage() {
    const view = await this.program.portalPage('login.html');
    const place = await until(async () => {
      const box = await (await this.page.$('.home-classic__placeholder'))?.boundingBox();
      assert(box);
      const size = await view.evaluate(() => [innerWidth, innerHeight]);
      assert.deepEqual(size, [box.width, box.height]);
      return box;
    });
    return { view, place };
  }

  async scan() {
    const { view, place } = await this.loginPage();
    const button = await view.waitForSelector('#scan');
    assert(button);
    const point = await this.pointOf(button, place);
    this.desktop.xdotool('mousemove', ...point, 'sleep', 0.3, 'click', 1);
  }

  /** Signs in for the first time and collects the customers. */
  async collect() {
    await this.scan();
    await this.click('开始采集');
    await this.see('采集成功');
    await this.click('完成');
  }

  /** Needs ImageMagick. */
  screenshot(path: string) {
    this.desktop.run('sleep', 0.4); // for the transitions to end
    this.desktop.run('import', '-window', this.program.windowId, path);
  }
}
