import { type ReactNode, type Ref, useState } from 'react';

import { NEUTRAL_ZOOM, type SetZoom, useCtrlWheelZoom } from './useCtrlWheelZoom';
import './zoom.css';

interface Props {
  zoom: number;
  setZoom: SetZoom;
  scrollerRef?: Ref<HTMLDivElement>;
  children: ReactNode;
}

/** Scales its content, which fills the same room at every zoom. Ctrl with the wheel zooms it. */
export function ZoomBox({ zoom, setZoom, scrollerRef, children }: Props) {
  const [box, setBox] = useState<HTMLElement | null>(null);
  useCtrlWheelZoom(box, setZoom);
  const side = `${10_000 / zoom}%`;
  const transform = zoom === NEUTRAL_ZOOM ? undefined : `scale(${zoom / 100})`;
  return (
    <div ref={setBox} className="zoom-box">
      <div
        ref={scrollerRef}
        className="zoom-box__content"
        style={{ width: side, height: side, transform }}
      >
        {children}
      </div>
    </div>
  );
}
