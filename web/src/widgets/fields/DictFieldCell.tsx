import { DateField } from '../DateField';
import { DropdownSelect } from '../dropdown/DropdownSelect';
import { dict_value_of, type Field, type OptionsFor } from './fieldOptions';

interface Props {
  field: Field;
  value: string | undefined;
  optionsFor: OptionsFor;
  onChange: (value: string) => void;
}

/** The editor that suits a field: a select, a date field or a text box. */
export function DictFieldCell({ field, value = '', optionsFor, onChange }: Props) {
  const { key, label } = field;
  const options = optionsFor(field, value);
  if (options) {
    const chosen = dict_value_of(options, value);
    return <DropdownSelect size="sm" value={chosen} {...{ label, options, onChange }} />;
  }
  if (field.date) return <DateField field={key} {...{ label, value, onChange }} />;
  return (
    <input
      className="ost-input"
      aria-label={label}
      data-field={key}
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}
