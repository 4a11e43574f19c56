import { useCallback, useRef, useState } from 'react';

import { useAnswer } from '../../api/useAnswer';
import { useRound } from '../../lib/useRound';
import { useWindowEvent } from '../../lib/useWindowEvent';
import type { Level } from '../../widgets/Layer';
import { ModalDialog } from '../../widgets/ModalDialog';
import { ToolButton } from '../../widgets/ToolButton';
import './FrameDialog.css';

/** The time makes each opening load the page afresh. */
export function frame_address(address: string, now = Date.now()): string {
  return address && `${address}${address.includes('?') ? '&' : '?'}t=${now}`;
}

interface Props {
  title: string;
  level?: Level;
  /** Gives an empty text when there is none. */
  findAddress: () => Promise<string>;
  texts: { loading: string; noAddress: string; failed: string };
  retryable?: boolean;
  onClose: () => void;
}

/** Shows a page of the maker's service. */
export function FrameDialog(props: Props) {
  const { title, level, onClose } = props;
  const [attempt, retry] = useRound();
  return (
    <ModalDialog size="wide" variant="cart" {...{ title, level, onClose }}>
      <Frame key={attempt} {...props} onRetry={retry} />
    </ModalDialog>
  );
}

function Frame({ title, findAddress, texts, retryable, onRetry }: Props & { onRetry: () => void }) {
  const { answer: address, failure } = useAnswer(
    useCallback(async () => frame_address(await findAddress()), [findAddress]),
  );
  const [outcome, setOutcome] = useState<'loaded' | 'failed'>();
  const frame = useRef<HTMLIFrameElement>(null);
  // The shell has the engine's error page say so, before or after the frame's `load`.
  useWindowEvent('message', ({ source, data }) => {
    if (source === frame.current?.contentWindow && data === 'frame-failed') setOutcome('failed');
  });
  const error =
    (failure !== undefined && '读取环境配置失败') ||
    (address === '' && texts.noAddress) ||
    (outcome === 'failed' && texts.failed);

  return (
    <div className="frame-area">
      {address && (
        <iframe
          ref={frame}
          className="frame-area__page"
          title={title}
          src={address}
          onLoad={() => setOutcome((known) => known ?? 'loaded')}
        />
      )}
      {outcome !== 'loaded' && (
        <div className="ost-empty frame-area__cover" role="status">
          {!error && <span className="ost-spinner frame-area__spinner" />}
          {error || texts.loading}
          {error && retryable && (
            <ToolButton small onClick={onRetry}>
              重新加载
            </ToolButton>
          )}
        </div>
      )}
    </div>
  );
}
