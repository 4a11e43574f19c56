// The cookies that the page itself can read.
(function () {
  try {
    return document.cookie;
  } catch {
    return '';
  }
});
