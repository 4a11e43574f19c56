// The user agent names a newer browser than the engine is. This adds what a page may rely on for it.
(function () {
  window.chrome ??= {};

  AbortSignal.timeout ??= (milliseconds) => {
    const controller = new AbortController();
    const reason = new DOMException('signal timed out', 'TimeoutError');
    setTimeout(() => controller.abort(reason), milliseconds);
    return controller.signal;
  };

  Response.json ??= (value, options = {}) => {
    const headers = new Headers(options.headers);
    if (!headers.has('Content-Type')) headers.set('Content-Type', 'application/json');
    return new Response(JSON.stringify(value), { ...options, headers });
  };
})();
