"""Prints a workbook as JSON, read by a library that shares no code with the program's writer."""
import json
import sys

import openpyxl
from openpyxl.utils.escape import unescape


def describe_style(cell):
    font, alignment, border = cell.font, cell.alignment, cell.border
    sides = [border.left, border.right, border.top, border.bottom]
    parts = [
        font.name,
        f"{font.size:g}",
        font.bold and "bold",
        font.color and font.color.type == "rgb" and font.color.rgb[2:],
        cell.fill.patternType == "solid" and f"on {cell.fill.fgColor.rgb[2:]}",
        all(side.style == "thin" for side in sides) and f"in {border.left.color.rgb[2:]}",
        alignment.horizontal,
        alignment.vertical == "center" and "middle",
        alignment.wrap_text and "wrap",
        cell.number_format != "General" and cell.number_format,
    ]
    return ", ".join(part for part in parts if part)


def text_of(cell):
    if cell.value is None:
        return ""
    if cell.data_type == "n":
        return f"#{cell.value}"
    assert cell.data_type == "s", f"{cell.coordinate} is not a text"
    return unescape(cell.value)


def describe_sheet(sheet):
    columns = sorted(sheet.column_dimensions.values(), key=lambda column: column.min)
    rules = sheet.data_validations.dataValidation
    return {
        "name": sheet.title,
        "filter": sheet.auto_filter.ref,
        # A stored width includes the cell's padding, which is less than a character.
        "widths": [int(column.width) for column in columns],
        "textColumns": [column.index for column in columns if column.number_format == "@"],
        "lists": [f"{rule.sqref} {rule.formula1}" for rule in rules if rule.type == "list"],
        "rows": ["|".join(text_of(cell) for cell in row) for row in sheet.iter_rows()],
        "styles": [[describe_style(cell) for cell in row] for row in sheet.iter_rows()],
    }


json.dump([describe_sheet(sheet) for sheet in openpyxl.load_workbook(sys.argv[1])], sys.stdout)
