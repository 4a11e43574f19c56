import { readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';

import { expect } from 'vitest';

import { test } from './support/fixtures';
import { Run } from './support/program';

test('what was answered is there after a kill', async ({ start }) => {
  const first = await start();
  const row = { fields: { name: '欧阳客户' }, isManual: true };
  await first.invoke('db_cust_upsert', { kind: 'customer', row });
  const item = { subItem: '回访', dataType: 'customer', dataId: 1 };
  const todo = await first.invoke('db_upsert_todo', { item });
  await first.invoke('db_set_page_columns', { page: 'clients', value: '{"hidden":[]}' });
  await first.run.kill();

  const second = await start();
  expect(await second.invoke('db_list_todos')).toEqual([todo]);
  expect(await second.invoke('db_todo_customer_id', item)).toBe(1);
  expect(await second.invoke('db_cust_detail', { customerId: 1 })).toMatchObject({ customer: row });
  expect(await second.invoke('db_get_page_columns', { page: 'clients' })).toBe('{"hidden":[]}');
  expect(await second.failure('db_add_all_cache_to_cart')).toBe('请先登录');
});

test('without its key the program does not start', async ({ desktop, home, program }) => {
  expect(await program.close()).toBe(0);
  const database = join(home.store, 'ostrel.db');
  const before = readFileSync(database);
  rmSync(join(home.env.XDG_CONFIG_HOME, 'com.ostrel.desktop/database.key'));

  const run = new Run(desktop, home);
  expect(await run.ended).toBe(1);
  expect(run.stderr).toContain('Failed to setup app: 无法读取数据库密钥文件');
  expect(readFileSync(database).equals(before)).toBe(true);
});
