// The portal is laid out for a whole screen. This shrinks a page that is wider than the view.
(function () {
  const SMALLEST = 0.5;

  function fit() {
    const root = document.documentElement;
    root.style.zoom = '';
    const ratio = root.clientWidth / root.scrollWidth;
    if (ratio > 0 && ratio < 1) root.style.zoom = Math.max(ratio, SMALLEST);
  }

  if (!window.__ostrelBizFitting) {
    window.__ostrelBizFitting = true;
    window.addEventListener('resize', fit);
  }
  fit();
})();
