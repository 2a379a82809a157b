#!/usr/bin/env python3
"""Every shipped translation whole: each text of the sources translated (lupdate
run afresh over the sources finds nothing new), lrelease finding nothing
unfinished, each translation with exactly the numbered places of its source,
and the access keys (&) of each window or box told apart.

  translations_test.py LUPDATE LRELEASE TS... -- SOURCE... [-- LUPDATE-OPTION...]
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACE = re.compile(r"%([1-9])")
KEY = re.compile(r"&([^&\s])")


def places(text):
    return sorted(PLACE.findall(text or ""))


def keys(text):
    return [k.lower() for k in KEY.findall((text or "").replace("&&", ""))]


def check_file(path):
    faults = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        seen = {}
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{path}: {name}: {source!r}"
            if translation is None or translation.get("type") or not translation.text:
                faults.append(f"{where}: not translated")
                continue
            if places(translation.text) != places(source):
                faults.append(f"{where}: places {places(translation.text)} "
                              f"where the source has {places(source)}")
            for key in keys(translation.text):
                if key in seen:
                    faults.append(f"{where}: access key {key!r} also on {seen[key]!r}")
                seen[key] = translation.text
    return faults


def main(argv):
    lupdate, lrelease, rest = argv[1], argv[2], argv[3:]
    ts = rest[:rest.index("--")]
    rest = rest[rest.index("--") + 1:]
    sources, options = (rest[:rest.index("--")], rest[rest.index("--") + 1:]) if "--" in rest else (rest, [])
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for path in ts:
            faults += check_file(path)
            # The sources as they are now: a text added or changed since the
            # last refresh shows as unfinished.
            fresh = f"{scratch}/fresh.ts"
            shutil.copy(path, fresh)
            subprocess.run([lupdate, "-silent", *options, *sources, "-ts", fresh], check=True,
                           stdout=subprocess.DEVNULL)
            faults += [f.replace(fresh, path + " (refreshed)") for f in check_file(fresh)
                       if "not translated" in f]
            report = subprocess.run([lrelease, path, "-qm", f"{scratch}/out.qm"], check=True,
                                    capture_output=True, text=True).stdout
            done = re.search(r"\((\d+) finished and (\d+) unfinished\)", report)
            if not done or done.group(2) != "0" or "untranslated" in report:
                faults.append(f"{path}: lrelease: {report.strip()}")
    for fault in faults:
        print(fault)
    print(f"{len(ts)} translations, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
