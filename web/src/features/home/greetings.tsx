import { CloudDownload } from 'lucide-react';

import { useApp, useAppState } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';
import { Layer } from '../../widgets/Layer';
import { EndingMark } from '../../widgets/progress/ProgressDialog';

function useAgent(): string {
  const name = useAppState('authName') || '同事';
  const empNo = useAppState('authEmpNo').trim();
  return empNo && empNo !== '—' ? `${name}（工号：${empNo}）` : name;
}

/** For an agent who has collected nothing yet. */
export function WelcomeDialog({ onClose }: { onClose: () => void }) {
  const app = useApp();
  const heading = `您好，${useAgent()}`;

  function skip() {
    onClose();
    app.finishLogin();
  }

  function collect() {
    onClose();
    app.requestCollect();
  }

  return (
    <Layer level="confirm" label={heading} className="notice welcome" onBackdropClick={skip}>
      <h2 className="notice__heading">{heading}</h2>
      <p className="notice__text">当前还没有采集数据，可立即开始采集客户列表。</p>
      <ActionButton variant="primary" icon={CloudDownload} onClick={collect}>
        开始采集
      </ActionButton>
    </Layer>
  );
}

export function SuccessOverlay() {
  return (
    <Layer level="success" label="登录成功" className="notice login-success">
      <EndingMark ending="succeeded" />
      <h2 className="notice__heading">登录成功</h2>
      <p className="notice__text">{`欢迎，${useAgent()}`}</p>
      <p className="login-success__hint">即将进入采集数据…</p>
    </Layer>
  );
}
