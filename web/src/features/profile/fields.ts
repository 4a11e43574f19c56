import type { Field } from '../../widgets/fields/fieldOptions';

export const CUSTOMER_FIELDS: Field[] = [
  { key: 'firstSourceDate', label: '首次来源日期', width: 120, date: true },
  { key: 'clientNo', label: '客户号', width: 140 },
  { key: 'name', label: '姓名', width: 100 },
  { key: 'phone', label: '联系电话', width: 130 },
  { key: 'sex', label: '性别', width: 70, dict: 'cache_filter_gender' },
  { key: 'marital', label: '婚姻', width: 80, dict: 'cache_filter_marital' },
  { key: 'age', label: '年龄', width: 70 },
  { key: 'education', label: '学历', width: 100, dict: 'cache_filter_edu' },
  { key: 'idType', label: '证件类型', width: 100 },
  { key: 'idNo', label: '证件号码', width: 170 },
  { key: 'idValidity', label: '证件有效期', width: 120, date: true },
  { key: 'birthSolar', label: '阳历生日', width: 110, date: true },
  { key: 'birthLunar', label: '农历生日', width: 110 },
  { key: 'contactAddr', label: '联系地址', width: 220, wide: true },
  { key: 'homeAddr', label: '家庭住址', width: 220, wide: true },
  { key: 'email', label: '电子邮箱', width: 180 },
  { key: 'company', label: '工作单位', width: 180 },
  { key: 'profession', label: '职业', width: 140 },
  { key: 'position', label: '职位', width: 110 },
  { key: 'companyAddr', label: '公司地址', width: 220, wide: true },
  { key: 'mainPhone', label: '客户主电话', width: 130 },
  { key: 'polPhones', label: '保单关联电话', width: 150 },
  { key: 'country', label: '国籍', width: 100 },
  { key: 'nativePlace', label: '籍贯', width: 110 },
  { key: 'height', label: '身高', width: 70 },
  { key: 'weight', label: '体重', width: 70 },
  { key: 'annualIncome', label: '年收入', width: 100 },
  { key: 'familyIncome', label: '家庭收入', width: 100 },
  { key: 'housing', label: '房产情况', width: 120 },
  { key: 'standardCustomer', label: '是否标准客户', width: 120, choices: ['是', '否'] },
  { key: 'englishName', label: '英文名', width: 120 },
  { key: 'companyPhone', label: '公司电话', width: 130 },
  { key: 'homePhone', label: '家庭电话', width: 130 },
  { key: 'nickLumio', label: 'Lumio昵称', width: 120 },
  { key: 'nickWechat', label: '微信昵称', width: 120 },
  { key: 'homeZip', label: '家庭邮编', width: 90 },
  { key: 'contactZip', label: '联系邮编', width: 90 },
];

export const POLICY_FIELDS: Field[] = [
  { key: 'polNo', label: '保单号', width: 170 },
  { key: 'planName', label: '险种名称', width: 200 },
  { key: 'applicant', label: '投保人', width: 100 },
  { key: 'insured', label: '被保人', width: 100 },
  { key: 'deathBeneficiary', label: '身故受益人', width: 130 },
  { key: 'startDate', label: '起保日', width: 110, date: true },
  { key: 'endDate', label: '终保日', width: 110, date: true },
  { key: 'status', label: '状态', width: 100, dict: 'cache_filter_pol_status' },
  { key: 'premium', label: '保费', width: 100 },
  { key: 'bankAcctNo', label: '缴费银行账号', width: 190 },
  { key: 'bankName', label: '开户行名称', width: 200 },
  { key: 'bankHolder', label: '开户姓名', width: 100 },
  { key: 'applicantMobile', label: '投保人手机号', width: 130 },
  { key: 'relation', label: '关系', width: 80 },
];

export const PLAN_FIELDS: Field[] = [
  { key: 'planType', label: '险种类型', width: 90 },
  { key: 'planName', label: '险种名称', width: 200 },
  { key: 'applicant', label: '投保人', width: 100 },
  { key: 'insured', label: '被保人', width: 100 },
  { key: 'deathBeneficiary', label: '身故受益人', width: 130 },
  { key: 'effDate', label: '生效日期', width: 110, date: true },
  { key: 'period', label: '保险年期', width: 90 },
  { key: 'sumIns', label: '保额', width: 100 },
  { key: 'planStatus', label: '险种状态', width: 110, dict: 'cache_filter_pol_status' },
  { key: 'units', label: '份数', width: 70 },
  { key: 'premType', label: '缴费方式', width: 90 },
  { key: 'totModalPrem', label: '期缴保费', width: 100 },
  { key: 'premTerm', label: '缴费年期', width: 90 },
  { key: 'dividendAccount', label: '保单对接分红账户', width: 150 },
  { key: 'planShort', label: '险种简称', width: 130 },
  { key: 'planCode', label: '险种代码', width: 90 },
  { key: 'decisionDesc', label: '核保结论', width: 120 },
  { key: 'applicantMobile', label: '投保人手机号', width: 130 },
];

export const BENEFICIARY_FIELDS: Field[] = [
  { key: 'planName', label: '险种名称', width: 200 },
  { key: 'applicant', label: '投保人', width: 100 },
  { key: 'insured', label: '被保人', width: 100 },
  { key: 'benType', label: '受益人类型', width: 110 },
  { key: 'benefName', label: '受益人姓名', width: 110 },
  { key: 'idNo', label: '受益人证件号码', width: 170 },
  { key: 'birthDate', label: '受益人出生日期', width: 130, date: true },
  { key: 'benTel', label: '受益人手机号码', width: 140 },
  { key: 'benefSeq', label: '受益顺序', width: 90 },
  { key: 'rate', label: '受益比例', width: 90 },
];

function customer_fields(keys: string): Field[] {
  return keys.split(/\s+/).flatMap((key) => CUSTOMER_FIELDS.filter((field) => field.key === key));
}

export const CUSTOMER_FIELD_GROUPS = {
  基本信息: customer_fields(`name sex age marital education country nativePlace height weight
    englishName clientNo firstSourceDate standardCustomer nickLumio nickWechat`),
  证件信息: customer_fields('idType idNo idValidity birthSolar birthLunar'),
  联系信息: customer_fields(`phone mainPhone polPhones homePhone companyPhone email contactAddr
    contactZip homeAddr homeZip`),
  工作信息: customer_fields('company profession position companyAddr'),
  财务与资产: customer_fields('annualIncome familyIncome housing'),
};
