#!/usr/bin/python3
"""Prints the first sheet of an .xlsx workbook as JSON: {"sheet": its name, "rows": a list of rows,
each a list of cell values (numbers as numbers, texts as strings, empty cells as null),
"figureFormats": the distinct number formats of the cells of columns 1 to 16 that hold a value}."""
import json
import sys

from openpyxl import load_workbook

sheet = load_workbook(sys.argv[1], read_only=True).worksheets[0]
rows = []
formats = set()
for row in sheet.iter_rows():
    rows.append([cell.value for cell in row])
    formats.update(cell.number_format for cell in row[:16] if cell.value is not None)
# A sheet without cells reads as one empty row in some versions.
if rows == [[None]] or rows == [[]]:
    rows = []
print(json.dumps({"sheet": sheet.title, "rows": rows, "figureFormats": sorted(formats)}))
