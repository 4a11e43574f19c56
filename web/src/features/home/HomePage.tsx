import { RotateCw } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';

import { useStore } from '../../lib/store';
import { useApp, useAppState } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';
import { IconButton } from '../../widgets/IconButton';
import { TodoBoard } from '../todo-board/TodoBoard';
import { SuccessOverlay, WelcomeDialog } from './greetings';
import { HomeCards } from './HomeCards';
import './HomePage.css';
import { SignInWatch } from './SignInWatch';

/** The portal while the agent signs in, and the to-do board at any other time. */
export function HomePage() {
  const app = useApp();
  const signingIn = useAppState('loginReturn') !== null;
  const [watch] = useState(() => new SignInWatch(app));
  const { address, greeting } = useStore(watch);
  const placeholder = useRef<HTMLDivElement>(null);
  useEffect(() => (placeholder.current ? watch.start(placeholder.current) : undefined), [watch]);

  return (
    <>
      <div className="home-classic ost-page" hidden={!signingIn}>
        <div className="home-classic__address-bar">
          <span className="home-classic__address ost-ellipsis" title={address}>
            {address}
          </span>
          <IconButton
            className="home-classic__refresh"
            label="刷新"
            icon={RotateCw}
            iconSize={16}
            onClick={() => void watch.refresh()}
          />
        </div>
        <div className="home-classic__body">
          <div ref={placeholder} className="home-classic__placeholder" />
          <HomeCards demoSignIn={() => watch.demoSignIn()} />
        </div>
      </div>
      {!signingIn && <TodoBoard extra={<UpdateButton />} />}
      {greeting === 'welcome' && <WelcomeDialog onClose={() => watch.closeGreeting()} />}
      {greeting === 'success' && <SuccessOverlay />}
    </>
  );
}

function UpdateButton() {
  const app = useApp();
  const update = useAppState('updateInfo');
  if (!update?.hasUpdate) return null;
  return (
    <ActionButton variant="primary" onClick={() => app.openUpdateDownload()}>
      {`新版本 V${update.latestVersion} 立即更新`}
    </ActionButton>
  );
}
