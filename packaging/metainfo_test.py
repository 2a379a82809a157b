#!/usr/bin/env python3
"""What the metainfo tells a software centre about playing the game: it is
played with the keyboard and a pointer, and the shortest side of a display
must hold the main window, 524 px tall with its frame, while no screen of
768 px or more is turned away. appstreamcli must find nothing to say.

    metainfo_test.py PATH-TO-METAINFO
"""
import subprocess
import sys
import xml.etree.ElementTree as ET

TALLEST_WINDOW = 524


def main():
    path = sys.argv[1]
    root = ET.parse(path).getroot()
    failures = []
    controls = {c.text for part in ("requires", "recommends", "supports")
                for c in root.findall(f"{part}/control")}
    for wanted in ("keyboard", "pointing"):
        if wanted not in controls:
            failures.append(f"no {wanted} control among {sorted(controls)}")
    lengths = root.findall("requires/display_length")
    if len(lengths) != 1 or lengths[0].get("compare") != "ge":
        failures.append("one required display_length compared with ge")
    elif not TALLEST_WINDOW <= int(lengths[0].text) <= 768:
        failures.append(f"display length {lengths[0].text} does not fit the windows")
    check = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic", path],
                           capture_output=True, text=True)
    if check.returncode != 0:
        failures.append("appstreamcli: " + check.stdout + check.stderr)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
