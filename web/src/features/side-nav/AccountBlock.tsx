import { LogIn, LogOut, User } from 'lucide-react';

import { useApp, useAppState } from '../../state/AppProvider';
import { NAMELESS } from '../../state/AppStore';
import { IconButton } from '../../widgets/IconButton';

export function AccountBlock() {
  const app = useApp();
  const signedIn = useAppState('authLoggedIn');
  const name = useAppState('authName');
  const shown = signedIn ? name : '未登录';

  function signIn() {
    app.startLogin('cache');
    app.pushToast('请扫码登录Corvane网站');
  }

  function signOut() {
    app.clearAuth();
    app.startLogin('cache');
    app.appendLog('已退出登录');
    app.pushToast('已退出登录');
  }

  return (
    <div className="account">
      <span className="account__avatar" aria-hidden>
        {(name !== NAMELESS && Array.from(name)[0]) || <User size={16} />}
      </span>
      <span className="account__name side-nav__label ost-ellipsis" title={shown}>
        {shown}
      </span>
      <IconButton
        className="account__button"
        label={signedIn ? '退出登录' : '登录'}
        icon={signedIn ? LogOut : LogIn}
        iconSize={16}
        onClick={signedIn ? signOut : signIn}
      />
    </div>
  );
}
