import { useCallback, useMemo } from 'react';

import {
  dict_list,
  type Dictionaries,
  type DictOption,
  on_dict_updated,
} from '../../api/dictionaries';
import { useAnswer } from '../../api/useAnswer';
import { useCoreEvent } from '../../api/useCoreEvent';
import type { SelectOption } from '../dropdown/DropdownSelect';

/** A field of a profile. Without a dictionary, choices or the date flag it is free text. */
export interface Field {
  key: string;
  label: string;
  width: number;
  date?: boolean;
  dict?: string;
  choices?: string[];
  /** Takes two columns of a form. */
  wide?: boolean;
}

/** None for a field that is typed rather than chosen. */
export type OptionsFor = (field: Field, value: string) => SelectOption[] | undefined;

const EMPTY_OPTION: SelectOption = { label: '—', value: '' };
const NO_DICTIONARIES: Dictionaries = {};

export function useDictionaries(): Dictionaries {
  const { answer, failure, reload } = useAnswer(dict_list);
  useCoreEvent(on_dict_updated, reload);
  return (failure === undefined && answer) || NO_DICTIONARIES;
}

/** The dictionaries also serve the filters, where an item stands for "any". */
export function is_all_option({ code, label }: DictOption): boolean {
  return ['', '全部'].includes(label.trim()) || code === 'ALL';
}

export function dict_field_options(field: Field, dicts: Dictionaries): SelectOption[] | undefined {
  if (field.choices) return [...new Set(field.choices)].map((value) => ({ label: value, value }));
  const items = field.dict ? dicts[field.dict] : undefined;
  if (!items?.length) return undefined;
  return items
    .filter((item) => !is_all_option(item))
    .map(({ label, code }) => ({ label: label.trim(), value: code.trim() }))
    .filter(
      ({ value }, at, all) => value && all.findIndex((other) => other.value === value) === at,
    );
}

/** A stored text may be an option's value or its label; this gives the value. */
export function dict_value_of(options: readonly SelectOption[], stored: string): string {
  const text = stored.trim();
  if (text === '' || options.some(({ value }) => value === text)) return text;
  return options.find(({ label }) => label === text)?.value ?? text;
}

/** A stored value that the dictionary lacks is offered too, so that it is not shown as another. */
export function useFieldOptions(dicts: Dictionaries): OptionsFor {
  return useCallback(
    (field, stored) => {
      const options = dict_field_options(field, dicts);
      if (!options) return undefined;
      const value = dict_value_of(options, stored);
      const isKnown = value === '' || options.some((option) => option.value === value);
      return [EMPTY_OPTION, ...options, ...(isKnown ? [] : [{ label: value, value }])];
    },
    [dicts],
  );
}

/** For one of these fields, what a stored value is shown as. Made to be asked for every row. */
export function useFieldLabel(fields: readonly Field[], dicts: Dictionaries) {
  return useMemo(() => {
    const lists = new Map(fields.map((field) => [field, dict_field_options(field, dicts)]));
    return (field: Field, stored: string): string => {
      const options = lists.get(field);
      if (!field.dict || !options || stored === '') return stored;
      const value = dict_value_of(options, stored);
      return options.find((option) => option.value === value)?.label ?? stored;
    };
  }, [fields, dicts]);
}
