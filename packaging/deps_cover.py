#!/usr/bin/env python3
"""Checks that a package's dependencies bring every file its program needs.

    PYTHONPATH=pylib packaging/deps_cover.py PACKAGE PROGRAM [--needs CATEGORY/PLUGIN ...]

Runs PROGRAM on its own Xvfb, with a private session bus, through the start-up
dialogue until its main window is on screen, reads the files it has mapped
then (libraries, plugins, fonts) and stops it.

shlibdeps sees only the libraries an executable links to, not the plugins and
fonts that Qt opens at run time. A fresh Debian machine has the Essential and
required packages and whatever apt pulls in for PACKAGE; where a dependency
names alternatives, apt takes the first one, so only that one counts here, even
when this machine happens to have another. A file that no package owns is
skipped (caches, generated locales), except a shared library, which could not
be there on a fresh machine either.

Qt also loads plugins merely because they are installed (an image format, an
input context): the program runs as well without them. So a plugin is judged
only when it is one the program needs (--needs, as the plugin folder names
it: platforms/libqxcb.so), and the libraries that only other plugins link are
left out; each plugin named must be loaded. Everything else mapped is judged:
what the executable and the needed plugins link, what they open by themselves,
and the fonts. Prints what is not covered; exit 1 if any.
"""
import argparse
import os
import re
import subprocess
import sys
import time

import texts
from xsession import Screen, Session

PLUGIN = re.compile(r"/qt6/plugins/([^/]+/[^/]+)$")

FIELDS = "${db:Status-Status}\t${Package}\t${Essential}\t${Priority}\t${Provides}\t${Depends}\t${Pre-Depends}\n"


def names(field):
    """The package names of a Depends-like field, as lists of alternatives."""
    groups = []
    for group in filter(None, (g.strip() for g in field.split(","))):
        groups.append([re.split(r"[\s:(]", alt.strip(), maxsplit=1)[0]
                       for alt in group.split("|")])
    return groups


def installed():
    out = subprocess.run(["dpkg-query", "-W", "-f", FIELDS], check=True,
                         capture_output=True, text=True).stdout
    packages, providers = {}, {}
    for line in out.splitlines():
        status, name, essential, priority, provides, depends, pre = line.split("\t")
        if status != "installed":
            continue
        packages[name] = {"base": essential == "yes" or priority == "required",
                          "deps": names(depends) + names(pre)}
        for group in names(provides):
            providers.setdefault(group[0], []).append(name)
    return packages, providers


def closure(roots, packages, providers):
    seen, todo = set(), list(roots)
    while todo:
        name = todo.pop()
        for real in [name] if name in packages else providers.get(name, []):
            if real not in seen:
                seen.add(real)
                todo.extend(group[0] for group in packages[real]["deps"])
    return seen


def owners(paths):
    """Each path's package, asking dpkg once for all of them."""
    found = {}
    # Since the /usr merge dpkg may know a library by its /lib path.
    for spelling in (lambda p: p, lambda p: p[len("/usr"):] if p.startswith("/usr/") else p):
        asked = {spelling(p): p for p in paths if p not in found}
        if not asked:
            break
        out = subprocess.run(["dpkg-query", "-S", *asked], capture_output=True,
                             text=True).stdout
        for line in out.splitlines():
            package, _, path = line.partition(": ")
            if path in asked and not package.startswith("diversion"):
                found[asked[path]] = package.split(",")[0].split(":")[0].strip()
    return found


def mapped_by(program):
    """The files PROGRAM has mapped once its main window is shown: every box
    of the start-up dialogue answered with Enter, as a player would. The
    windows take their faces as they are first shown, after the dialogue."""
    with Session() as session:
        env = session.x11_env()
        screen = Screen(session.display)
        game = subprocess.Popen([program], env=env)
        try:
            for title in [texts.box_caption(program)] * len(texts.INTRO) + [texts.NAME_PROMPT]:
                box = screen.window(game, title, 30)
                screen.key(box, "Return")
                screen.gone(box, 30)
            screen.window(game, texts.DEFAULT_CAPTION, 30)
            time.sleep(0.5)  # let the first paint load its fonts
            with open(f"/proc/{game.pid}/maps") as maps:
                return {fields[5].strip() for fields in (line.split(maxsplit=5) for line in maps)
                        if len(fields) == 6}
        finally:
            game.kill()
            game.wait()
            screen.close()


def linked(path):
    """The shared libraries PATH loads with it, as ldd resolves them."""
    out = subprocess.run(["ldd", path], capture_output=True, text=True).stdout
    return {os.path.realpath(m.group(1)) for m in re.finditer(r"=> (/\S+)", out)}


def judged(paths, program, needs, linked_by=linked, real=os.path.realpath):
    """The paths that the program cannot run without, and the needed plugins
    that were not loaded. A plugin outside `needs` is left out, and so is
    every library that only such plugins link."""
    plugins = {real(p): PLUGIN.search(p).group(1) for p in paths if PLUGIN.search(p)}
    optional = [p for p, name in plugins.items() if name not in needs]
    required = [real(program)] + [p for p, name in plugins.items() if name in needs]
    keep = set().union(*(linked_by(p) for p in required))
    only_optional = set().union(*(linked_by(p) for p in optional)) - keep
    left_out = set(optional) | only_optional
    unloaded = sorted(set(needs) - set(plugins.values()))
    return [p for p in paths if real(p) not in left_out], unloaded


def main():
    parser = argparse.ArgumentParser(description="Checks that PACKAGE brings what PROGRAM opens.")
    parser.add_argument("package")
    parser.add_argument("program")
    parser.add_argument("--needs", action="append", default=[], metavar="CATEGORY/PLUGIN",
                        help="a Qt plugin the program cannot do without (repeatable)")
    args = parser.parse_args()
    package, program = args.package, args.program
    packages, providers = installed()
    if package not in packages:
        sys.exit(f"{package} is not installed")
    base = [name for name, info in packages.items() if info["base"]]
    covered = closure([package] + base, packages, providers)
    mapped = sorted(p for p in mapped_by(program) if p.startswith("/") and os.path.isfile(p))
    paths, unloaded = judged(mapped, program, args.needs)
    missing, chosen = verdict(paths, owners(paths), covered, package)
    missing = [f"{name} (a plugin it needs, not loaded)" for name in unloaded] + missing
    for line in missing:
        print("not brought by", package + ":", line)
    if missing:
        sys.exit(1)
    for path in chosen:
        print(f"left out: {path} (a face this machine's font settings chose over the game's own)")
    print(f"{package} brings all {len(paths) - len(chosen)} files {program} needs "
          f"({len(mapped) - len(paths) + len(chosen)} more it opened are left out)")


def verdict(paths, found_by, covered, package):
    """What the package does not bring, and the font files left out.

    The windows ask for a list of faces, one of which a dependency brings. A
    machine with more fonts may have its font settings pick another face for
    some text; that is the machine's choice, and the game has its own face to
    fall back on, so such a file is left out, provided the game did open a
    face that comes with the package."""
    fonts = [p for p in paths if p.startswith("/usr/share/fonts/")]
    own_face = any(found_by.get(p) in covered for p in fonts)
    missing, chosen = [], []
    for path in paths:
        found = found_by.get(path)
        if found is None:
            if ".so" in os.path.basename(path):
                missing.append(f"{path} (owned by no package)")
        elif found not in covered:
            if path in fonts and own_face:
                chosen.append(path)
            else:
                missing.append(f"{path} (from {found}, not a dependency of {package})")
    return missing, chosen


if __name__ == "__main__":
    main()
