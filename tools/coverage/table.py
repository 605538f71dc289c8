#!/usr/bin/env python3
"""Prints gcovr's JSON summary as a table of the script files of source/sc-hdr
(a file pair per script, counted as one row per file), lowest cover first,
then the totals of the scripts, the engine, the script runtime and the scene
loader.  Marks: '!' a file of 30 lines or more under 50 %, '~' one under 70 %.

    table.py coverage-summary.json
"""
import json
import sys

SCRIPTS = "source/sc-hdr/"
AREAS = [
    ("scripts", ("source/sc-hdr/",)),
    ("engine", ("source/engine/",)),
    ("script runtime", ("source/script/",)),
    ("scene loader", ("source/lib/dsi/", "source/include/dsi/")),
    ("platform", ("source/platform/",)),
]


def main(path):
    with open(path) as f:
        files = json.load(f)["files"]
    rows = [f for f in files if f["filename"].startswith(SCRIPTS) and f["line_total"] > 0]
    rows.sort(key=lambda f: (f["line_covered"] / f["line_total"], f["filename"]))
    width = max(len(f["filename"]) - len(SCRIPTS) for f in rows) if rows else 10
    print(f"{'script file':<{width}}  {'lines':>6} {'run':>6} {'cover':>7}")
    for f in rows:
        total, run = f["line_total"], f["line_covered"]
        percent = 100.0 * run / total
        mark = "!" if total >= 30 and percent < 50 else "~" if total >= 30 and percent < 70 else ""
        print(f"{f['filename'][len(SCRIPTS):]:<{width}}  {total:>6} {run:>6} {percent:>6.1f}% {mark}")
    print()
    for name, prefixes in AREAS:
        chosen = [f for f in files if f["filename"].startswith(prefixes)]
        total = sum(f["line_total"] for f in chosen)
        run = sum(f["line_covered"] for f in chosen)
        if total:
            print(f"{name:<16} {run:>6} of {total:>6} lines  {100.0 * run / total:5.1f}%")
    low = [f for f in rows if f["line_total"] >= 30 and f["line_covered"] < f["line_total"] / 2]
    print(f"script files of 30 lines or more under 50 %: {len(low)}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build-coverage/coverage-summary.json")
