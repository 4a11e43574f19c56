import { once } from 'node:events';
import { existsSync } from 'node:fs';
import { createServer, request, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { join } from 'node:path';
import { pipeline } from 'node:stream';

import type { Home } from './program';
import type { Standins, Update } from './standins';

/** Where the default build looks for updates, whatever its settings say. */
const BUILT_IN_SERVICE = 'http://127.0.0.2:47800';

/**
 * Brings a home's update checks to a test's own stand-ins. Their fixed port may be in use by another
 * test or by `./run`, so the program is given a proxy that sends those requests here instead.
 */
export class Updates {
  /** Where the installer is downloaded to. */
  readonly installer: string;

  private constructor(
    private readonly proxy: Server,
    private readonly standins: Standins,
    home: Home,
  ) {
    this.installer = join(home.store, '../updates/ostrel-setup.sh');
  }

  static async start(home: Home, standins: Standins): Promise<Updates> {
    const proxy = createServer((incoming, outgoing) => {
      const { url = '', method, headers } = incoming;
      const drop = (error: Error | null) => error && outgoing.destroy();
      const target = url.replace(BUILT_IN_SERVICE, standins.service);
      const onward = request(target, { method, headers, agent: false }, (answer) => {
        pipeline(answer, outgoing.writeHead(answer.statusCode ?? 502, answer.headers), drop);
      });
      incoming.pipe(onward.on('error', drop));
    });
    await once(proxy.listen(0, '127.0.0.1'), 'listening');
    const { port } = proxy.address() as AddressInfo;
    Object.assign(home.env, { http_proxy: `http://127.0.0.1:${port}`, no_proxy: '', NO_PROXY: '' });
    home.install(standins.settings);
    return new Updates(proxy, standins, home);
  }

  announce(update: Update) {
    return this.standins.control('announce', { update });
  }

  installerRan(): boolean {
    return existsSync(`${this.installer}.ran`);
  }

  stop() {
    this.proxy.close().closeAllConnections();
  }
}
