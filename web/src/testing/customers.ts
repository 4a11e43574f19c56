import type { CacheClientItem } from '../api/collect';

const BLANK = Object.fromEntries(
  `clientName clientSex clientAge clientBirthDay vipType valueLabel clientType currentCliStage mariSts
   clientMobile isBuyLife isBuyProperty isBuyPension isBuyHealth isClientApp annIncome annPrem
   selfBseSum`
    .split(/\s+/)
    .map((key) => [key, '']),
);

export function cached(fields: Partial<CacheClientItem>): CacheClientItem {
  return { ...BLANK, id: 1, clientMainId: 'CM1', ...fields } as CacheClientItem;
}
