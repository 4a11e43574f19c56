"""Writes, byte by byte, the small xls workbooks in tests/fixtures/xls that show what other
writers do. Run it from anywhere; it rewrites the files it owns and touches no other.
"""
import struct
from pathlib import Path

FIXTURES = Path(__file__).resolve().parent.parent / "fixtures" / "xls"

SECTOR = 512
MINI_SECTOR = 64
MINI_STREAM_LIMIT = 4096
FREE, END_OF_CHAIN, TABLE_SECTOR, NO_ENTRY = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFF


# Records of a workbook stream.


def record(kind, data=b""):
    return struct.pack("<HH", kind, len(data)) + data


def wide_text(text, length_size="H"):
    """A text with its length, its flags and its characters in UTF-16."""
    units = text.encode("utf-16-le")
    return struct.pack("<" + length_size, len(units) // 2) + b"\x01" + units


def place(row, column, style=0):
    return struct.pack("<HHH", row, column, style)


def number_result(value):
    return struct.pack("<d", value)


def other_result(kind, value=0):
    """Any result but a number: a NaN whose first byte says what it is."""
    return struct.pack("<BBBBHH", kind, 0, value, 0, 0, 0xFFFF)


TEXT_RESULT, BOOLEAN_RESULT, ERROR_RESULT = 0, 1, 2


def old_formula(row, column, result, tokens):
    """The form of Excel 4, without the field that later ones added before the tokens."""
    flags_and_size = struct.pack("<HH", 0, len(tokens))
    return record(0x0406, place(row, column) + result + flags_and_size + tokens)


def formula(row, column, result, tokens):
    flags_and_size = struct.pack("<HIH", 0, 0, len(tokens))
    return record(0x0006, place(row, column) + result + flags_and_size + tokens)


def integer_token(value):
    return b"\x1e" + struct.pack("<H", value)


def text_token(text):
    return b"\x17" + wide_text(text, "B")


def biff8_workbook(sheet_name, texts, cells):
    """A workbook stream of one worksheet."""

    def begin(kind):
        return record(0x0809, struct.pack("<HHHHII", 0x0600, kind, 0x1F00, 0x07CD, 0, 0x0006))

    strings = b"".join(wide_text(text) for text in texts)
    shared = record(0x00FC, struct.pack("<II", len(texts), len(texts)) + strings) if texts else b""

    def globals_(offset):
        sheet = record(0x0085, struct.pack("<IBB", offset, 0, 0) + wide_text(sheet_name, "B"))
        code_page = record(0x0042, struct.pack("<H", 1200))
        return begin(0x0005) + code_page + sheet + shared + record(0x000A)

    dimensions = record(0x0200, struct.pack("<IIHHH", 0, 1, 0, 8, 0))
    sheet = begin(0x0010) + dimensions + b"".join(cells) + record(0x000A)
    return globals_(len(globals_(0))) + sheet


def biff5_workbook(sheet_name, label):
    """A workbook stream as Excel 95 wrote it: texts in a code page, of one byte each here."""

    def begin(kind):
        return record(0x0809, struct.pack("<HHHH", 0x0500, kind, 0x0DBB, 0x07CC))

    def globals_(offset):
        name = sheet_name.encode("ascii")
        sheet = record(0x0085, struct.pack("<IHB", offset, 0, len(name)) + name)
        return begin(0x0005) + record(0x0042, struct.pack("<H", 1252)) + sheet + record(0x000A)

    text = label.encode("ascii")
    cell = record(0x0204, place(0, 0) + struct.pack("<H", len(text)) + text)
    return globals_(len(globals_(0))) + begin(0x0010) + cell + record(0x000A)


# The compound file around it.


def padded(data, size):
    return data + b"\0" * (-len(data) % size)


def chain(first, count):
    """Table entries of sectors first to first + count - 1, each pointing at the next."""
    return [first + index + 1 for index in range(count - 1)] + [END_OF_CHAIN] if count else []


def entry(name, kind, first=END_OF_CHAIN, size=0, child=NO_ENTRY):
    """Of the directory; an unused one has no name and kind 0."""
    units = (name + "\0").encode("utf-16-le") if name else b""
    return (
        units.ljust(64, b"\0")
        + struct.pack("<HBB", len(units), kind, 1)
        + struct.pack("<III", NO_ENTRY, NO_ENTRY, child)
        + b"\0" * 36
        + struct.pack("<III", first, size, 0)
    )


def compound_file(name, stream, keeps_mini_stream=True):
    """One stream at the top. A small one goes into the mini stream, unless the writer keeps none:
    then the file still has a mini table, all of it free, and the stream has sectors of its own."""
    is_mini = len(stream) < MINI_STREAM_LIMIT and keeps_mini_stream
    stream_sectors = padded(stream, MINI_SECTOR if is_mini else SECTOR)
    # Sector 0 is the table, 1 the directory, 2 the mini table, then the stream's sectors.
    data_sectors = len(padded(stream_sectors, SECTOR)) // SECTOR
    table = [TABLE_SECTOR, END_OF_CHAIN, END_OF_CHAIN] + chain(3, data_sectors)
    if is_mini:
        mini_table = chain(0, len(stream_sectors) // MINI_SECTOR)
        root = entry("Root Entry", 5, 3, len(stream_sectors), child=1)
        workbook = entry(name, 2, 0, len(stream))
    else:
        mini_table = []
        root = entry("Root Entry", 5, child=1)
        workbook = entry(name, 2, 3, len(stream))
    header = (
        b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1"
        + b"\0" * 16
        + struct.pack("<HHHHH", 0x003E, 3, 0xFFFE, 9, 6)
        + b"\0" * 6
        + struct.pack("<IIIIIIIII", 0, 1, 1, 0, MINI_STREAM_LIMIT, 2, 1, END_OF_CHAIN, 0)
        + struct.pack("<109I", 0, *[FREE] * 108)
    )
    sectors = [
        struct.pack(f"<{SECTOR // 4}I", *table, *[FREE] * (SECTOR // 4 - len(table))),
        root + workbook + entry("", 0, first=0) * 2,
        struct.pack(f"<{SECTOR // 4}I", *mini_table, *[FREE] * (SECTOR // 4 - len(mini_table))),
        padded(stream_sectors, SECTOR),
    ]
    return header + b"".join(sectors)


def main():
    values = [
        record(0x00FD, place(0, 0) + struct.pack("<I", 0)),
        record(0x0203, place(0, 1) + number_result(13810000000)),
    ]
    one, two, three = integer_token(1), integer_token(2), integer_token(3)
    add, divide, concatenate, true = b"\x03", b"\x06", b"\x08", b"\x1d\x01"
    formulas = [
        values[0],
        old_formula(0, 1, number_result(3), one + two + add),
        old_formula(
            0, 2, other_result(TEXT_RESULT), text_token("乙") + text_token("丙") + concatenate
        ),
        record(0x0207, wide_text("乙丙")),  # the text that the formula before gave
        old_formula(0, 3, other_result(BOOLEAN_RESULT, 1), true),
        old_formula(0, 4, other_result(ERROR_RESULT, 7), one + integer_token(0) + divide),
        formula(0, 5, number_result(1.5), three + two + divide),
    ]
    fixtures = {
        # A writer of Excel 97's format that names the stream as Excel 95 did.
        "book_stream.xls": compound_file("Book", biff8_workbook("表", ["甲"], values)),
        # What the name cannot tell apart from it.
        "excel95.xls": compound_file("Book", biff5_workbook("S", "a")),
        "no_mini_stream.xls": compound_file(
            "Workbook", biff8_workbook("表", ["甲"], values), keeps_mini_stream=False
        ),
        "old_formulas.xls": compound_file("Workbook", biff8_workbook("表", ["甲"], formulas)),
    }
    for name, data in fixtures.items():
        (FIXTURES / name).write_bytes(data)


if __name__ == "__main__":
    main()
