// The page's end of the bridge. It runs before the page's own scripts, behind Qt's channel client.
/* global QWebChannel, qt */

if (location.origin === 'ostrel://app' && window === window.top) {
  const { invoke, listen } = createBridge();
  Object.defineProperty(window, 'ostrel', { value: Object.freeze({ invoke, listen }) });
  watchDragRegions(invoke);
  preventWheelZoom();
}

function createBridge() {
  const calls = new Map();
  const handlers = new Map();

  // A reply may outlive the page that asked, and must not be taken for one of the next page's.
  const page = crypto.getRandomValues(new Uint32Array(2)).join('-');
  let count = 0;
  const newId = () => `${page}-${++count}`;

  const connected = new Promise((resolve) => {
    new QWebChannel(qt.webChannelTransport, ({ objects: { bridge } }) => {
      bridge.answered.connect((id, ok, text) => {
        const call = calls.get(id);
        calls.delete(id);
        if (ok) call?.resolve(JSON.parse(text));
        else call?.reject(text);
      });
      bridge.notified.connect((id, payload) => handlers.get(id)?.(JSON.parse(payload)));
      bridge.reset();
      resolve(bridge);
    });
  });

  async function invoke(name, args = {}) {
    const isBytes = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
    const payload = isBytes ? '' : JSON.stringify(args);
    const bridge = await connected;
    return new Promise((resolve, reject) => {
      const id = newId();
      calls.set(id, { resolve, reject });
      bridge.invoke(id, String(name), payload);
    });
  }

  async function listen(event, handler) {
    const id = newId();
    await invoke('event:listen', { event, id });
    handlers.set(id, handler);
    return () => {
      if (handlers.delete(id)) void invoke('event:unlisten', { id });
    };
  }

  return { invoke, listen };
}

// An element with `data-drag-region` stands in for the title bar; its children do not.
function watchDragRegions(invoke) {
  const isOnRegion = (event) =>
    event.button === 0 && event.target.hasAttribute?.('data-drag-region');

  // The window manager takes the mouse for the whole drag, which would swallow a double click.
  // So the drag starts with the first movement, not with the press.
  let press = null;
  addEventListener('mousedown', (event) => (press = isOnRegion(event) ? event : null), true);
  addEventListener('mouseup', () => (press = null), true);
  addEventListener('mousemove', (event) => {
    if (press && Math.hypot(event.screenX - press.screenX, event.screenY - press.screenY) > 2) {
      press = null;
      void invoke('window:start_dragging');
    }
  });
  addEventListener('dblclick', (event) => {
    if (isOnRegion(event)) void invoke('window:internal_toggle_maximize');
  });
}

// The page zooms its own content, and still receives these events.
function preventWheelZoom() {
  addEventListener('wheel', (event) => event.ctrlKey && event.preventDefault(), { passive: false });
}
