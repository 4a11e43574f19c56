// Asks the portal who is signed in, as the page itself would.
(async function (url) {
  window.__corvaneIgnoreAmsProbe = true; // or login_watch.js would take this for a sign-in
  try {
    const response = await fetch(url, { method: 'GET', credentials: 'include', cache: 'no-store' });
    return await response.text();
  } catch (error) {
    return JSON.stringify({ err: String(error?.message ?? error) });
  } finally {
    window.__corvaneIgnoreAmsProbe = false;
  }
});
