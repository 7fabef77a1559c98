#!/usr/bin/env python3
"""Every text of the sources has a finished translation in every catalog.

check_complete.py CMAKE LUPDATE SOURCE_DIR TS_DIR

Brings copies of the catalogs up to the sources (update.cmake, as the update target does) in a
temporary folder and fails, naming each text, on a text without a finished translation (new in the
sources, marked unfinished, or empty, a plural form among them), and on a translation whose
arguments (%1, %2, ...) are not those of its source.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CATALOGS = ["fptool_en.ts", "fptool_sq.ts", "fptool_mk.ts", "toolkit_mk.ts"]
ARGUMENT = re.compile(r"%(\d)")


def arguments(text):
    return sorted(set(ARGUMENT.findall(text or "")))


def problems(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                continue
            where = f"{name}: {source!r}"
            forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
                else [translation.text or ""]
            if kind == "unfinished":
                found.append(f"not translated: {where}")
            elif any(not form.strip() for form in forms):
                found.append(f"empty translation: {where}")
            else:
                for form in forms:
                    if arguments(form) != arguments(source):
                        found.append(f"arguments {arguments(form)} against {arguments(source)}: {where} -> {form!r}")
    return found


def main():
    cmake, lupdate, source_dir, ts_dir = sys.argv[1:5]
    with tempfile.TemporaryDirectory() as work:
        for catalog in CATALOGS:
            shutil.copy(pathlib.Path(ts_dir, catalog), work)
        subprocess.run([cmake, f"-DLUPDATE={lupdate}", f"-DSOURCE_DIR={source_dir}", f"-DTS_DIR={work}", "-P",
                        str(pathlib.Path(ts_dir, "update.cmake"))], check=True, stdout=subprocess.DEVNULL)
        failed = False
        for catalog in CATALOGS:
            found = problems(pathlib.Path(work, catalog))
            print(f"{catalog}: {'complete' if not found else f'{len(found)} to do'}")
            for problem in found:
                print(f"  {problem}")
            failed = failed or bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
