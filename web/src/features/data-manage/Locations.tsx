import { data_manage_open, type DataLocation } from '../../api/dataManage';
import { useApp } from '../../state/AppProvider';
import { ToolButton } from '../../widgets/ToolButton';

export function size_text(bytes: number): string {
  if (bytes <= 0) return '0 KB';
  if (bytes >= 2 ** 30) return `${(bytes / 2 ** 30).toFixed(2)} GB`;
  if (bytes >= 2 ** 20) return `${(bytes / 2 ** 20).toFixed(1)} MB`;
  return `${Math.max(1, Math.round(bytes / 2 ** 10))} KB`;
}

export function Locations({ locations }: { locations: readonly DataLocation[] }) {
  const app = useApp();
  const open = (key: string) =>
    void data_manage_open(key).catch((error: unknown) =>
      app.reportFailure(error, { fallback: '打开失败' }),
    );

  return locations.map(({ key, label, path, exists, sizeBytes }) => (
    <div key={key} className="data-location">
      <span>{label}</span>
      <span className="ost-note ost-ellipsis" title={path}>
        {path}
      </span>
      <span className="ost-note data-location__size">
        {exists ? size_text(sizeBytes) : '尚未生成'}
      </span>
      <ToolButton
        small
        title={exists ? '用文件管理器打开所在位置' : '该位置尚未生成'}
        disabled={!exists}
        onClick={() => open(key)}
      >
        打开
      </ToolButton>
    </div>
  ));
}
