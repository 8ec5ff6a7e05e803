"""Reads each DXF file named on the command line with ezdxf, as the scratch file is meant to be
read (code page 932), audits it and prints what the audit found. Exits with 1 when a file cannot
be read or the audit reports an error or has to fix anything."""

import sys

import ezdxf


def check(path: str) -> bool:
    try:
        doc = ezdxf.readfile(path, encoding="cp932")
    except Exception as error:  # any failure to read counts against the file
        print(f"{path}: cannot be read: {error}")
        return False
    auditor = doc.audit()
    for entry in auditor.errors:
        print(f"{path}: error: {entry.message}")
    for entry in auditor.fixes:
        print(f"{path}: fixed: {entry.message}")
    entities = len(doc.modelspace())
    print(f"{path}: {entities} entities, {len(auditor.errors)} errors, {len(auditor.fixes)} fixes")
    return not auditor.errors and not auditor.fixes


if __name__ == "__main__":
    results = [check(path) for path in sys.argv[1:]]
    sys.exit(0 if results and all(results) else 1)
