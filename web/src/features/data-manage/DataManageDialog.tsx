import { useState } from 'react';

import { data_manage_info, type DataCleanProgress } from '../../api/dataManage';
import { useAnswer } from '../../api/useAnswer';
import { useApp, useAppState } from '../../state/AppProvider';
import { ActionButton } from '../../widgets/ActionButton';
import { ModalDialog } from '../../widgets/ModalDialog';
import { can_start, NOTHING_CHOSEN } from './choice';
import { CleanButton } from './CleanButton';
import { CleanChoice } from './CleanChoice';
import './DataManageDialog.css';
import { Locations } from './Locations';

interface Props {
  /** With the last payload of a cleaning, however it ended. */
  onCleaned: (outcome: DataCleanProgress) => void;
}

export function DataManageDialog(props: Props) {
  return useAppState('dataManageOpen') && <DataManage {...props} />;
}

function DataManage({ onCleaned }: Props) {
  const app = useApp();
  const { answer: info, failure, reload } = useAnswer(data_manage_info);
  const [choice, setChoice] = useState(NOTHING_CHOSEN);
  const close = () => app.setOpen('dataManageOpen', false);

  function startOver() {
    setChoice(NOTHING_CHOSEN);
    reload();
  }

  const footer = (
    <>
      <ActionButton onClick={close}>关闭</ActionButton>
      <CleanButton
        choice={choice}
        disabled={!can_start(choice, info)}
        onCleaned={onCleaned}
        onClosed={startOver}
      />
    </>
  );

  return (
    <ModalDialog
      title="数据管理"
      size="wide"
      variant="cart"
      className="data-manage"
      footer={footer}
      onClose={close}
    >
      <section className="ost-card data-manage__card">
        <h3>数据存储位置</h3>
        {failure !== undefined && (
          <p className="ost-note ost-note--danger">{failure || '读取数据信息失败'}</p>
        )}
        {!info && failure === undefined && <p className="ost-note">正在读取…</p>}
        {info && <Locations locations={info.locations} />}
      </section>
      <section className="ost-card data-manage__card">
        <h3>清理本地数据</h3>
        <CleanChoice info={info} choice={choice} onChange={setChoice} />
      </section>
    </ModalDialog>
  );
}
