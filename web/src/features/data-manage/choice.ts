import type { CleanOptions, DataManageInfo } from '../../api/dataManage';

export const NOTHING_CHOSEN: CleanOptions = {
  todos: false,
  todosManual: false,
  customers: false,
  customersManual: false,
  collect: false,
  cart: false,
  logs: false,
  all: false,
  confirmText: '',
};

export interface Category {
  key: 'todos' | 'customers' | 'collect' | 'cart' | 'logs';
  name: string;
  /** The option that takes the rows entered by hand along. */
  manual?: 'todosManual' | 'customersManual';
}

export const CATEGORIES: Category[] = [
  { key: 'todos', name: '待办事项', manual: 'todosManual' },
  { key: 'customers', name: '客户资料', manual: 'customersManual' },
  { key: 'collect', name: '采集数据' },
  { key: 'cart', name: '购物车' },
  { key: 'logs', name: '日志' },
];

export function choose(choice: CleanOptions, { key, manual }: Category, on: boolean): CleanOptions {
  return { ...choice, [key]: on, ...(manual && !on && { [manual]: false }) };
}

export function can_start(choice: CleanOptions, info: DataManageInfo | undefined): boolean {
  if (!info || info.running) return false;
  if (choice.all) return choice.confirmText.trim() === info.confirmText;
  return CATEGORIES.some(({ key }) => choice[key]);
}

export function clean_summary(choice: CleanOptions): string {
  if (choice.all) {
    return '所有数据（待办事项、客户资料、采集数据、购物车、日志、导入结果与更新缓存，均含手工录入数据）';
  }
  return CATEGORIES.filter(({ key }) => choice[key])
    .map(({ name, manual }) =>
      manual ? name + (choice[manual] ? '（含手工录入）' : '（不含手工录入）') : name,
    )
    .join('、');
}
