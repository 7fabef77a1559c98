#!/usr/bin/python3
"""Prints the first sheet of an .xlsx workbook as JSON: a list of rows, each a list of cell values
(numbers as numbers, texts as strings, empty cells as null)."""
import json
import sys

from openpyxl import load_workbook

sheet = load_workbook(sys.argv[1], read_only=True).worksheets[0]
rows = [list(row) for row in sheet.iter_rows(values_only=True)]
# A sheet without cells reads as one empty row in some versions.
if rows == [[None]] or rows == [[]]:
    rows = []
print(json.dumps(rows))
