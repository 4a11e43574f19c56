import { FileText } from 'lucide-react';
import { useCallback, useState } from 'react';

import { db_todo_customer_id, type TodoItem } from '../../api/todos';
import { useApp } from '../../state/AppProvider';
import { IconButton } from '../../widgets/IconButton';
import { CustomerEditDialog } from '../profile/CustomerEditDialog';
import { has_customer_link } from './todo';

const OPEN_LINK = '打开关联的客户资料';
const NO_LINK = '该待办没有关联的客户资料';

/** The view puts `customerDialog` into its tree. */
export function useTodoCustomerLink() {
  const app = useApp();
  const [customerId, setCustomerId] = useState<number | null>(null);
  const maximized = useState(false);

  const openCustomer = useCallback(
    ({ dataType, dataId }: TodoItem) =>
      void db_todo_customer_id(dataType, dataId).then(
        (id) => (id ? setCustomerId(id) : app.pushToast('关联的客户资料已不存在，可能已被删除')),
        (error: unknown) =>
          app.reportFailure(error, {
            fallback: '打开客户资料失败',
            log: '待办关联客户资料打开失败：',
          }),
      ),
    [app],
  );

  const customerDialog = customerId !== null && (
    <CustomerEditDialog
      customerId={customerId}
      maximized={maximized}
      onClose={() => setCustomerId(null)}
    />
  );
  return { openCustomer, customerDialog };
}

interface Props {
  todo: TodoItem;
  onOpen: (todo: TodoItem) => void;
}

export function CustomerLinkButton({ todo, onOpen }: Props) {
  const linked = has_customer_link(todo);
  return (
    <IconButton
      label={OPEN_LINK}
      title={linked ? OPEN_LINK : NO_LINK}
      icon={FileText}
      disabled={!linked}
      onClick={() => onOpen(todo)}
    />
  );
}
