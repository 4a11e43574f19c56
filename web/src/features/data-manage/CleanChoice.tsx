import type { CleanOptions, DataManageInfo } from '../../api/dataManage';
import { classes } from '../../lib/classes';
import { CATEGORIES, choose, NOTHING_CHOSEN } from './choice';

function owner_text(info: DataManageInfo | undefined): string {
  if (!info) return '—';
  if (info.ownerUid === 'local') return '本机（未登录）';
  return info.ownerName ? `${info.ownerName}（${info.ownerUid}）` : info.ownerUid;
}

interface Props {
  info: DataManageInfo | undefined;
  choice: CleanOptions;
  onChange: (choice: CleanOptions) => void;
}

export function CleanChoice({ info, choice, onChange }: Props) {
  const running = info?.running ?? false;
  const locked = running || choice.all;
  return (
    <>
      <p className="ost-note">
        仅清理当前数据账号：<b>{owner_text(info)}</b>
        {
          '。已锁定的待办事项、客户资料会保留（清空所有数据除外）。 清理前会自动备份，进度中可取消并恢复。'
        }
      </p>
      {CATEGORIES.map((category) => {
        const { key, name, manual } = category;
        return (
          <div key={key} className="clean-choice">
            <Option
              label={`清空${name}`}
              count={key === 'logs' ? undefined : info?.stats[key]}
              checked={choice[key]}
              disabled={locked}
              onChange={(on) => onChange(choose(choice, category, on))}
            />
            {manual && (
              <Option
                label="包括用户手工录入数据"
                count={info?.stats[manual]}
                checked={choice[manual]}
                disabled={locked || !choice[key]}
                onChange={(on) => onChange({ ...choice, [manual]: on })}
              />
            )}
          </div>
        );
      })}
      <div className="clean-choice clean-choice--all">
        <Option
          label="清空所有数据"
          checked={choice.all}
          disabled={running}
          onChange={(all) => onChange({ ...NOTHING_CHOSEN, all })}
        />
        <span className="ost-note">含手工录入数据、导入结果文件与更新下载缓存，与上面选项互斥</span>
      </div>
      {choice.all && info && (
        <label className="ost-bar clean-choice__confirm">
          {`请输入“${info.confirmText}”以确认：`}
          <input
            className="ost-input"
            placeholder={info.confirmText}
            autoFocus
            value={choice.confirmText}
            onChange={(event) => onChange({ ...choice, confirmText: event.target.value })}
          />
        </label>
      )}
    </>
  );
}

interface OptionProps {
  label: string;
  count?: number;
  checked: boolean;
  disabled: boolean;
  onChange: (checked: boolean) => void;
}

function Option({ label, count, onChange, ...box }: OptionProps) {
  return (
    <label className={classes('ost-bar clean-choice__option', box.disabled && 'is-disabled')}>
      <input type="checkbox" {...box} onChange={(event) => onChange(event.target.checked)} />
      {label}
      {count !== undefined && <span className="ost-note">{`${count} 条`}</span>}
    </label>
  );
}
