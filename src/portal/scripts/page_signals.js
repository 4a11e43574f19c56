// Collects what login_watch.js has noted. The page can have put anything in those variables.
(function () {
  function read(value, otherwise) {
    try {
      return value() || otherwise;
    } catch {
      return otherwise;
    }
  }

  const hint = read(() => String(window.__ostrelBizLoginHint || ''), '');
  const hintAt = read(() => Number(window.__ostrelBizLoginHintAt), 0);
  const href = read(() => String(window.__ostrelBizHref || ''), location.href);
  read(() => (window.__ostrelBizLoginHint = ''));
  return JSON.stringify({ hint, hintAt, href });
});
