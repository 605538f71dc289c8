#!/usr/bin/env python3
"""Prints gcovr's JSON summary as a table of the script files of source/sc-hdr
(a file pair per script, counted as one row per file), lowest cover first,
then the totals of the scripts, the engine, the script runtime and the scene
loader.  Marks: '!' a file of 30 lines or more under 50 %, '~' one under 70 %.
Under such a file stands what a play cannot reach in it and why, when
unreached.txt beside this script says so.

    table.py coverage-summary.json
"""
import json
import os
import sys

SCRIPTS = "source/sc-hdr/"
AREAS = [
    ("scripts", ("source/sc-hdr/",)),
    ("engine", ("source/engine/",)),
    ("script runtime", ("source/script/",)),
    ("scene loader", ("source/lib/dsi/", "source/include/dsi/")),
    ("platform", ("source/platform/",)),
]


def reasons():
    """The lines of unreached.txt: a file under source/sc-hdr, blanks, why a
    play leaves part of it unrun."""
    found = {}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "unreached.txt")) as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                name, _, why = line.partition(" ")
                found[name] = why.strip()
    return found


def main(path):
    with open(path) as f:
        files = json.load(f)["files"]
    why = reasons()
    rows = [f for f in files if f["filename"].startswith(SCRIPTS) and f["line_total"] > 0]
    rows.sort(key=lambda f: (f["line_covered"] / f["line_total"], f["filename"]))
    width = max(len(f["filename"]) - len(SCRIPTS) for f in rows) if rows else 10
    print(f"{'script file':<{width}}  {'lines':>6} {'run':>6} {'cover':>7}")
    for f in rows:
        total, run = f["line_total"], f["line_covered"]
        percent = 100.0 * run / total
        mark = "!" if total >= 30 and percent < 50 else "~" if total >= 30 and percent < 70 else ""
        name = f["filename"][len(SCRIPTS):]
        print(f"{name:<{width}}  {total:>6} {run:>6} {percent:>6.1f}% {mark}")
        if mark:
            print(f"    {why.get(name, 'unreached.txt does not say why')}")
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
