import { Info } from 'lucide-react';
import type { ReactNode } from 'react';

import { get_env_config } from '../../api/application';
import { useAnswer } from '../../api/useAnswer';
import { classes } from '../../lib/classes';
import { useBusy } from '../../lib/useBusy';
import { useApp, useAppState } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';

interface Props {
  demoSignIn: () => Promise<void>;
}

/** The column beside the portal. */
export function HomeCards({ demoSignIn }: Props) {
  const name = useAppState('authName');
  const empNo = useAppState('authEmpNo');
  const useMock = useAppState('useMock');
  const showLocalDebug = useAnswer(get_env_config).answer?.showLocalDebug ?? false;
  const tag = (
    <span className={classes('ost-tag', name && 'ost-tag--success')}>
      {name ? '已登录' : '未登录'}
    </span>
  );

  return (
    <aside className="home-cards ost-thin-scrollbar">
      <Card title="账号信息" tag={tag}>
        <dl className="home-card__facts">
          <dt>姓名</dt>
          <dd className="ost-ellipsis">{name || '登录后显示'}</dd>
          <dt>工号</dt>
          <dd className="ost-ellipsis">{empNo || '登录后显示'}</dd>
        </dl>
      </Card>
      {!name && (
        <Card title="未登录" kind="alert">
          <p className="home-card__prompt">
            <Info size={44} strokeWidth={1.5} />
            请扫左侧二维码登录系统
          </p>
        </Card>
      )}
      {(showLocalDebug || useMock) && <DebugCard demoSignIn={demoSignIn} />}
      <UpdateCard />
    </aside>
  );
}

function DebugCard({ demoSignIn }: Props) {
  const [running, whileRunning] = useBusy();
  return (
    <Card
      title="本地调试"
      kind="debug"
      tag={<span className="ost-tag ost-tag--warning">useMock</span>}
    >
      <p className="ost-note">已开启模拟数据：采集使用示例数据，下方按钮以演示身份登录。</p>
      <ActionButton
        title="用工号向商城后端换票登录"
        disabled={running}
        onClick={() => void whileRunning(demoSignIn)}
      >
        {running ? '换票中…' : '模拟登录'}
      </ActionButton>
    </Card>
  );
}

function UpdateCard() {
  const app = useApp();
  const update = useAppState('updateInfo');
  if (!update?.hasUpdate) return null;
  return (
    <Card title="新版本" kind="update">
      <p>{`检测到新版本 V${update.latestVersion}`}</p>
      <div className="home-card__buttons">
        <ActionButton variant="primary" onClick={() => app.openUpdateDownload()}>
          立即更新
        </ActionButton>
        <ActionButton onClick={() => app.setOpen('changelogOpen', true)}>版本说明</ActionButton>
      </div>
    </Card>
  );
}

interface CardProps {
  title: string;
  kind?: 'alert' | 'debug' | 'update';
  tag?: ReactNode;
  children: ReactNode;
}

function Card({ title, kind, tag, children }: CardProps) {
  return (
    <section className={classes('home-card', kind && `home-card--${kind}`)}>
      <header className="ost-bar">
        <h2 className="home-card__title">{title}</h2>
        {tag}
      </header>
      {children}
    </section>
  );
}
