#!/usr/bin/python3
"""The statement's sheet read by a reader of its own (openpyxl), against the
text of the same run's PDF (pdftotext -layout).

    sheet_against_pdf.py SHEET.xlsx STATEMENT.pdf KEY_COLUMNS

Checks: no figure is stored as text; every figure carries a number format
(or is a date); each total line of the sheet is a line of the pages, in the
same order, with the same figures to the last printed decimal; the sheet's
last total line is the pages' last line of figures. Prints what differs and
exits 1; exits 0 when all holds.
"""

import decimal
import re
import subprocess
import sys

import openpyxl

PRINTED_NUMBER = re.compile(r"^-?\d{1,3}(\.\d{3})*(,\d+)?( %)?$|^-?\d+(,\d+)?$")


def printed_value(token):
    token = token.replace(".", "").replace(",", ".").replace("%", "").strip()
    return float(token)


def decimals(token):
    token = token.replace("%", "").strip()
    return len(token) - token.index(",") - 1 if "," in token else 0


def pdf_lines(path):
    text = subprocess.run(["pdftotext", "-layout", path, "-"], check=True, capture_output=True,
                          text=True).stdout
    # The pages after the statement ("Comparativo", "Margem por Linha de
    # Produto", "Conciliação") have checks of their own.
    after = re.search(r"^\s*(Comparativo|Margem por Linha de Produto|Conciliação)\s*$", text, re.M)
    if after:
        text = text[:text.rfind("\f", 0, after.start())]
    return [" ".join(line.split()) for line in text.split("\n")
            if line.strip() and "Emissão:" not in line]


def figure_tokens(rest):
    """The figures of a printed line: "12,5 %" is one."""
    tokens = rest.split()
    merged = []
    for token in tokens:
        if token == "%" and merged:
            merged[-1] += " %"
        else:
            merged.append(token)
    return merged


def main():
    sheet_path, pdf_path, key_columns = sys.argv[1], sys.argv[2], int(sys.argv[3])
    book = openpyxl.load_workbook(sheet_path)
    sheet = book.worksheets[0]
    rows = list(sheet.iter_rows())
    faults = []

    heading = next((i for i, row in enumerate(rows) if row[0].value == "TOTAL"), None)
    if heading is None:
        print("no heading row")
        return 1
    if sheet.freeze_panes != "A%d" % (heading + 2):
        faults.append("heading row not frozen: %s" % sheet.freeze_panes)
    if not sheet.auto_filter.ref or not sheet.auto_filter.ref.startswith("A%d:" % (heading + 1)):
        faults.append("no filter on the rows: %s" % sheet.auto_filter.ref)
    if not book.properties.title or "Período:" not in (book.properties.subject or ""):
        faults.append("document properties: %r, %r" % (book.properties.title, book.properties.subject))

    totals = []
    for row in rows[heading + 1:]:
        for cell in row[1:]:
            if isinstance(cell.value, str) and PRINTED_NUMBER.match(cell.value.strip()):
                faults.append("%s holds a figure as text: %r" % (cell.coordinate, cell.value))
            if isinstance(cell.value, float) and cell.number_format == "General" and cell.value != int(cell.value):
                faults.append("%s has no number format: %r" % (cell.coordinate, cell.value))
        caption = row[0].value
        if isinstance(caption, str) and caption.startswith("Total"):
            figures = [cell for cell in row[1 + key_columns:]
                       if isinstance(cell.value, (int, float)) and not cell.is_date]
            totals.append((caption, figures))

    if not totals:
        faults.append("no total line")
    printed = pdf_lines(pdf_path)

    def compare(what, figures, tokens):
        if len(figures) != len(tokens):
            faults.append("%s: sheet %s, pages %s" % (what, [c.value for c in figures], tokens))
            return
        for cell, token in zip(figures, tokens):
            # As a spreadsheet shows it: the shortest text of the double,
            # rounded half away from zero to the printed decimals.
            exact = decimal.Decimal(repr(float(cell.value)))
            shown = exact.quantize(decimal.Decimal(1).scaleb(-decimals(token)), rounding=decimal.ROUND_HALF_UP)
            if abs(float(shown) - printed_value(token)) > 1e-9 or ("%" in token) != ("%" in cell.number_format):
                faults.append("%s %s: sheet %r (%s), pages %s" % (what, cell.coordinate, cell.value,
                                                                  cell.number_format, token))

    # The same total lines in the same order, none left out either way.
    captioned = [caption for caption, _ in totals if caption != "Total"]
    printed_totals = [line for line in printed if line.startswith("Total")]
    if len(captioned) != len(printed_totals) or any(
            not line.startswith(caption) for caption, line in zip(captioned, printed_totals)):
        faults.append("total lines: sheet %s, pages %s" % (captioned, printed_totals))

    at = 0
    for caption, figures in totals:
        if caption == "Total":
            continue  # a line of sums with no caption of its own on the page
        found = next((i for i in range(at, len(printed)) if printed[i].startswith(caption)), None)
        if found is None:
            faults.append("%r is on no line of the pages after line %d" % (caption, at))
            continue
        compare(caption, figures, figure_tokens(printed[found][len(caption):]))
        at = found + 1

    caption, figures = totals[-1] if totals else ("", [])
    last = printed[-1] if printed else ""
    rest = last[len(caption):] if last.startswith(caption) and caption != "Total" else last
    compare("last line " + repr(last), figures, figure_tokens(rest))

    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
