import { useApp, useAppState } from '../state/AppProvider';
import { ActionButton } from '../widgets/ActionButton';
import { Layer } from '../widgets/Layer';

export function LoginGateDialog() {
  const app = useApp();
  const open = useAppState('loginGateOpen');
  const forced = useAppState('forceUpdateRequired');
  if (!open || forced) return null;

  const dismiss = () => app.dismissLoginGate();
  return (
    <Layer level="gate" label="提示" className="notice" onBackdropClick={dismiss}>
      <h2 className="notice__heading">提示</h2>
      <p className="notice__text">请先扫码登录Corvane网站</p>
      <ActionButton variant="primary" onClick={dismiss}>
        去登录
      </ActionButton>
    </Layer>
  );
}
