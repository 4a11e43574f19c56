import { expect, test } from 'vitest';

import type { CacheClientItem } from '../../api/collect';
import { cached } from '../../testing/customers';
import { vip_text } from './cellTexts';
import { age_of_cart_item, as_cart_item, customer_from_cache } from './customer';
import { build_crm_filter } from './filter/crmFilter';
import { all_filter_options, type CustomerFilter, DEFAULT_FILTER } from './filter/form';
import { filter_customers } from './filter/matching';

const options = all_filter_options({
  items: {
    cache_filter_marital: [{ label: '已婚', value: '2' }],
    cache_filter_vip: [
      { label: '不限', value: 'ALL' },
      { label: '钻石', value: 'A' },
    ],
    cache_filter_edu: [{ label: '博士', value: '05', searchTypeNo: '9', paramsCode: 'school' }],
  },
});

function passing(
  filter: Partial<CustomerFilter>,
  items: Partial<CacheClientItem>[],
  ids?: string[],
) {
  const customers = items.map((item, at) =>
    cached({ id: at + 1, clientMainId: `C${at}`, ...item }),
  );
  const applied = { filter: { ...DEFAULT_FILTER, ...filter }, portalMatches: ids && new Set(ids) };
  return filter_customers(customers.map(customer_from_cache), applied, options).map(
    ({ key }) => items[Number(key) - 1],
  );
}

type Case = [Partial<CustomerFilter>, keyof CacheClientItem, kept: string[], dropped: string[]];

test.each<Case>([
  [{ keyword: ' Li ' }, 'clientName', ['LILY'], ['李', '']],
  [{ keyword: '138' }, 'clientMobile', ['13800'], ['139']],
  [{ gender: 'M' }, 'clientSex', ['M', '男', ' male'], ['F', '']],
  [{ marital: '2' }, 'mariSts', ['2', '已婚', ''], ['1']],
  [{ stage: '4' }, 'currentCliStage', ['4'], ['', '5']],
  [{ stage: 'isNULL' }, 'currentCliStage', ['', '未知', '0'], ['1']],
  [{ vip: 'NotVip' }, 'valueLabel', ['', 'D'], ['A', 'F']],
  [{ annPrem: '50000-100000' }, 'annPrem', ['50000', '¥99,999.5'], ['100000', '', '无']],
  [{ annPrem: '100000+' }, 'annPrem', ['100000'], ['99999']],
  [{ prodInfo: 'pension' }, 'isBuyPension', ['1', 'Y', 'true', '是'], ['0', '']],
  [{ ageMin: '18', ageMax: '60' }, 'clientAge', ['18', '60岁'], ['17', '61', '']],
  [{ birthEnd: '2000-03-05' }, 'clientBirthDay', ['1980-3-5', '3-5', '3 月 5 日'], ['3-4', '?']],
  [
    { birthStart: '2000-12-20', birthEnd: '2000-01-10' },
    'clientBirthDay',
    ['1975-12-20 00:00', '1990-01-10'],
    ['1990-01-11', '1990-12-19', ''],
  ],
])('%j over %s', (filter, field, kept, dropped) => {
  const rows = (texts: string[]) => texts.map((text) => ({ [field]: text }));
  expect(passing(filter, rows([...dropped, ...kept]))).toEqual(rows(kept));
});

test("the portal's answer stands in for the local test of the customer type", () => {
  const items = [{ clientType: '01' }, { clientType: '02' }];
  expect(passing({ customerType: '02' }, items)).toEqual([items[1]]);
  expect(passing({ customerType: '02' }, items, ['C0'])).toEqual([items[0]]);
});

test('a customer shows once, unless there is no number to tell by', () => {
  const items = ['A', ' A', '', ''].map((clientMainId) => ({ clientMainId }));
  expect(passing({}, items)).toEqual([items[0], items[2], items[3]]);
});

test("the portal is asked with the dictionary's codes, else with the known ones", () => {
  const ask = (filter: Partial<CustomerFilter>) =>
    build_crm_filter({ ...DEFAULT_FILTER, ...filter }, options);
  expect(ask({ keyword: '李', gender: 'M', vip: 'A', prodType: 'ALL', term: '9' })).toBeUndefined();
  expect(
    ask({
      polStatus: 'U',
      edu: '05',
      prodType: '5',
      prodInfo: 'life',
      birthEnd: '1990-12-05',
      ageMin: '18',
    }),
  ).toEqual({
    conditionVo: {
      keyword: '',
      pType: '5',
      school: '05',
      polStatus: 'U',
      clientBirthMonthAndDay: '12-5;12-5',
      clientAge: '18-200',
    },
    searchDtos: [
      ['5', '020102_006'],
      ['05', '9'],
      ['U', '030103_027'],
      [null, '020106'],
      ['12-5;12-5', '010201_001'],
      ['18-200', '010202_001'],
    ].map(([searchTypeValue, searchTypeNo]) => ({ searchTypeValue, searchTypeNo })),
  });
});

test('each option list has one choice for everybody, and names the VIP levels', () => {
  expect(options.marital.map(({ value }) => value)).toEqual(['', '2']);
  expect(options.vip.map(({ value }) => value)).toEqual(['', 'A']);
  const texts = [vip_text('A', '金', options.vip), vip_text('Z', '', []), vip_text('', ' ', [])];
  expect(texts).toEqual(['钻石', 'Z', '非VIP']);
});

test('a cart item without an age gets it from its birthday', () => {
  const item = as_cart_item(cached({ clientBirthDay: '1990-06-15' }));
  expect(age_of_cart_item(item, new Date(2020, 5, 14))).toBe(29);
  expect(age_of_cart_item(item, new Date(2020, 5, 15))).toBe(30);
});
