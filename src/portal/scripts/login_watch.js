// Notes the page's address and whatever looks like a sign-in, for page_signals.js to collect.
// A hint only makes the program ask the portal sooner; it proves nothing.
(function () {
  if (window.__ostrelBizWatching) return;
  window.__ostrelBizWatching = true;

  // A hint ends up in the log, so it holds the path alone: a query may carry a ticket.
  function hint(kind, url) {
    window.__ostrelBizLoginHint = `${kind}:${url.pathname}`;
    window.__ostrelBizLoginHintAt = Date.now();
  }

  function noteAddress() {
    window.__ostrelBizHref = location.href;
    if (!/login/i.test(location.pathname + location.hash)) hint('page', location);
  }

  function noteAnswer(kind, address) {
    if (!address) return;
    const url = new URL(address);
    if (/login|token|userinfo/i.test(url.pathname)) hint(kind, url);
  }

  const { fetch } = window;
  window.fetch = function (...args) {
    const answer = fetch.apply(this, args);
    if (window.__corvaneIgnoreAmsProbe) return answer;
    return answer.then((response) => {
      noteAnswer('fetch', response.url);
      return response;
    });
  };

  const { send } = XMLHttpRequest.prototype;
  XMLHttpRequest.prototype.send = function (...args) {
    if (!window.__corvaneIgnoreAmsProbe) {
      this.addEventListener('load', () => noteAnswer('xhr', this.responseURL), { once: true });
    }
    return send.apply(this, args);
  };

  for (const name of ['pushState', 'replaceState']) {
    const change = history[name];
    history[name] = function (...args) {
      change.apply(this, args);
      noteAddress();
    };
  }
  window.addEventListener('popstate', noteAddress);
  window.addEventListener('hashchange', noteAddress);
  noteAddress();
})();
