#!/usr/bin/python3
"""Reads back the sheet "Margem" of a statement's workbook with openpyxl, a
reader of its own: prints each row of the sheet, then each chart on it as
"chart TYPE DIRECTION TITLE" and its series as "series NAME CATEGORIES
VALUES CACHED-CATEGORIES", one line each."""
import sys

import openpyxl


def text_of(title):
    if title is None or title.tx is None or title.tx.rich is None:
        return ""
    return "".join(run.t for p in title.tx.rich.p for run in (p.r or []))


def main(path):
    sheet = openpyxl.load_workbook(path)["Margem"]
    for row in sheet.iter_rows(values_only=True):
        print("row " + " | ".join("" if v is None else str(v) for v in row))
    for chart in sheet._charts:
        print("chart %s %s %s" % (chart.tagname, chart.barDir, text_of(chart.title)))
        for s in chart.series:
            name = s.tx.v if s.tx is not None else ""
            cat = s.cat.strRef
            cached = [pt.v for pt in cat.strCache.pt] if cat is not None and cat.strCache is not None else []
            print("series %s %s %s %s" % (name, cat.f if cat is not None else "-", s.val.numRef.f, ";".join(cached)))


if __name__ == "__main__":
    main(sys.argv[1])
