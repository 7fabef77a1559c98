#!/usr/bin/python3
"""Prints what an .xlsx workbook holds of charts as JSON:
{"parts": chart part names, "series": [{"name", "categories", "values"}] of the first chart,
 "anchor": {"col", "row"} of the first drawing's top-left corner (0-based), "rows": the first sheet's
 cells (numbers as numbers, texts as strings)}."""
import json
import sys
import xml.etree.ElementTree as ET
import zipfile

from openpyxl import load_workbook

C = "{http://schemas.openxmlformats.org/drawingml/2006/chart}"
XDR = "{http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing}"

path = sys.argv[1]
result = {"parts": [], "series": [], "anchor": None, "rows": []}
with zipfile.ZipFile(path) as z:
    names = z.namelist()
    result["parts"] = sorted(n for n in names if n.startswith("xl/charts/"))
    if "xl/charts/chart1.xml" in names:
        root = ET.fromstring(z.read("xl/charts/chart1.xml"))
        for ser in root.iter(C + "ser"):
            name = ser.find(C + "tx")
            result["series"].append({
                "name": "".join(name.itertext()) if name is not None else None,
                "categories": ser.findtext(C + "cat/" + C + "strRef/" + C + "f")
                or ser.findtext(C + "cat/" + C + "numRef/" + C + "f"),
                "values": ser.findtext(C + "val/" + C + "numRef/" + C + "f"),
            })
    if "xl/drawings/drawing1.xml" in names:
        root = ET.fromstring(z.read("xl/drawings/drawing1.xml"))
        start = root.find(".//" + XDR + "from")
        result["anchor"] = {"col": int(start.findtext(XDR + "col")), "row": int(start.findtext(XDR + "row"))}

sheet = load_workbook(path, read_only=True).worksheets[0]
rows = [list(row) for row in sheet.iter_rows(values_only=True)]
if rows == [[None]] or rows == [[]]:
    rows = []
result["rows"] = rows
print(json.dumps(result, ensure_ascii=False))
