import { useEffect } from 'react';

import { clamp } from '../../lib/numbers';

export const NEUTRAL_ZOOM = 100;

/** In per cent. */
export const zoom_levels = Array.from({ length: 16 }, (_, index) => 50 + index * 10);

const STEP_INTERVAL_MS = 60;

function step_zoom(zoom: number, step: number): number {
  const level = zoom_levels.indexOf(zoom_levels.includes(zoom) ? zoom : NEUTRAL_ZOOM);
  return zoom_levels[clamp(level + step, 0, zoom_levels.length - 1)] ?? zoom;
}

export type SetZoom = (update: (zoom: number) => number) => void;

export function useCtrlWheelZoom(element: HTMLElement | null, setZoom: SetZoom) {
  useEffect(() => {
    let lastStep = -Infinity;
    const turn = (event: WheelEvent) => {
      if (!event.ctrlKey) return;
      event.preventDefault();
      if (event.timeStamp - lastStep < STEP_INTERVAL_MS) return;
      lastStep = event.timeStamp;
      setZoom((zoom) => step_zoom(zoom, -Math.sign(event.deltaY)));
    };
    // React listens passively, and so could not keep the box from scrolling.
    element?.addEventListener('wheel', turn, { passive: false });
    return () => element?.removeEventListener('wheel', turn);
  }, [element, setZoom]);
}
