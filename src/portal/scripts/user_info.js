// Asks the portal who is signed in, as the page itself would.
(async function (url) {
  window.__corvaneIgnoreAmsProbe = true; // or login_watch.js would take this for a sign-in
  try {
    const response = await fetch(url, { method: 'GET', credentials: 'include', cache: 'no-store' });
    // An error page says nothing of who is signed in: it must not pass for the portal's no.
    if (!response.ok) return JSON.stringify({ err: `HTTP ${response.status}` });
    return await response.text();
  } catch (error) {
    return JSON.stringify({ err: String(error?.message ?? error) });
  } finally {
    window.__corvaneIgnoreAmsProbe = false;
  }
});
