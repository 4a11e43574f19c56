import { useCallback } from 'react';

import { type EnvConfig, get_env_config } from '../../api/application';
import { useApp, useAppState } from '../../state/AppProvider';
import { FrameDialog } from './FrameDialog';

export function customer_service_url({ customerServiceUrl, h5BaseUrl }: EnvConfig): string {
  const base = h5BaseUrl.trim().replace(/\/+$/, '');
  return customerServiceUrl.trim() || (base && `${base}/ostrel/customer_service/index.html`);
}

const find_customer_service = async () => customer_service_url(await get_env_config());

export function CustomerServiceDialog() {
  const app = useApp();
  if (!useAppState('csOpen')) return null;
  return (
    <FrameDialog
      title="联系客服"
      findAddress={find_customer_service}
      texts={{
        loading: '正在加载客服页面…',
        noAddress: '未配置客服地址，请检查环境配置',
        failed: '客服页面加载失败，请检查网络后重试',
      }}
      retryable
      onClose={() => app.setOpen('csOpen', false)}
    />
  );
}

export function ChangelogDialog() {
  const app = useApp();
  const open = useAppState('changelogOpen');
  const forced = useAppState('forceUpdateRequired');
  const announced = useAppState('updateInfo')?.changelogUrl.trim();
  const findAddress = useCallback(
    async () => announced || (await get_env_config()).changelogUrl.trim(),
    [announced],
  );
  if (!open) return null;
  return (
    <FrameDialog
      title="版本说明"
      level={forced ? 'above-forced' : 'dialog'}
      findAddress={findAddress}
      texts={{
        loading: '正在加载版本说明…',
        noAddress: '未配置版本说明地址',
        failed: '版本说明加载失败，请检查网络后重试',
      }}
      onClose={() => app.setOpen('changelogOpen', false)}
    />
  );
}
