#!/usr/bin/env python3
"""The dependency rules of deps_cover.py on a small made-up package database."""
import unittest

from deps_cover import closure, judged, names, verdict


class Names(unittest.TestCase):
    def test_versions_architectures_and_alternatives(self):
        self.assertEqual(names("libc6 (>= 2.34), fonts-dejavu-core | fonts-liberation,"
                               " python3:any, debconf (>= 0.5) | debconf-2.0"),
                         [["libc6"], ["fonts-dejavu-core", "fonts-liberation"],
                          ["python3"], ["debconf", "debconf-2.0"]])
        self.assertEqual(names(""), [])


class Closure(unittest.TestCase):
    # game -> fontconfig-config, whose font alternatives are all installed here;
    # game -> mail-transport-agent, a virtual package; a -> b -> a is a cycle.
    packages = {
        "game": {"deps": [["fontconfig-config"], ["mail-transport-agent"], ["a"]]},
        "fontconfig-config": {"deps": [["fonts-dejavu-core", "fonts-liberation"]]},
        "fonts-dejavu-core": {"deps": []},
        "fonts-liberation": {"deps": []},
        "exim": {"deps": [["libexim"]]},
        "libexim": {"deps": []},
        "a": {"deps": [["b"]]},
        "b": {"deps": [["a"], ["not-installed-here"]]},
    }
    providers = {"mail-transport-agent": ["exim"]}

    def test_follows_only_the_first_alternative_as_apt_would(self):
        got = closure(["game"], self.packages, self.providers)
        self.assertIn("fonts-dejavu-core", got)
        self.assertNotIn("fonts-liberation", got)

    def test_virtual_packages_cycles_and_absent_packages(self):
        got = closure(["game"], self.packages, self.providers)
        self.assertTrue({"exim", "libexim", "a", "b"} <= got)
        self.assertNotIn("not-installed-here", got)
        self.assertEqual(closure(["fonts-liberation"], self.packages, self.providers),
                         {"fonts-liberation"})


class Judged(unittest.TestCase):
    """What the game opened with an SVG and an image-format plugin installed,
    of which it needs only the SVG icon engine and the platform plugin."""
    qt = "/usr/lib/x86_64-linux-gnu/qt6/plugins/"
    lib = "/usr/lib/x86_64-linux-gnu/"
    links = {
        "/usr/games/corvale": {lib + "libQt6Widgets.so.6", lib + "libc.so.6"},
        qt + "platforms/libqxcb.so": {lib + "libQt6XcbQpa.so.6", lib + "libc.so.6"},
        qt + "iconengines/libqsvgicon.so": {lib + "libQt6Svg.so.6"},
        # Loaded because it is installed; shares libc with the rest.
        qt + "imageformats/libqtiff.so": {lib + "libtiff.so.6", lib + "libc.so.6"},
    }
    opened = sorted(set().union(links.keys(), *links.values(), {
        lib + "libXcursor.so.1",                     # loaded by the platform plugin itself
        "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    }))

    def judge(self, needs):
        return judged(self.opened, "/usr/games/corvale", needs,
                      linked_by=lambda p: self.links.get(p, set()), real=lambda p: p)

    def test_a_plugin_it_can_do_without_and_what_only_it_links_are_left_out(self):
        paths, unloaded = self.judge(["platforms/libqxcb.so", "iconengines/libqsvgicon.so"])
        self.assertEqual(unloaded, [])
        self.assertNotIn(self.qt + "imageformats/libqtiff.so", paths)
        self.assertNotIn(self.lib + "libtiff.so.6", paths)
        for kept in (self.lib + "libc.so.6", self.lib + "libQt6Svg.so.6", self.lib + "libXcursor.so.1",
                     self.qt + "iconengines/libqsvgicon.so", self.lib + "libQt6XcbQpa.so.6",
                     "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"):
            self.assertIn(kept, paths)

    def test_a_needed_plugin_is_judged_and_must_be_loaded(self):
        paths, unloaded = self.judge(["platforms/libqxcb.so"])
        self.assertNotIn(self.lib + "libQt6Svg.so.6", paths)
        paths, unloaded = self.judge(["platforms/libqxcb.so", "platforminputcontexts/libibus.so"])
        self.assertEqual(unloaded, ["platforminputcontexts/libibus.so"])


class Verdict(unittest.TestCase):
    own = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"
    other = "/usr/share/fonts/type1/urw-base35/NimbusSans-Regular.t1"
    owners = {own: "fonts-liberation", other: "fonts-urw-base35",
              "/usr/lib/libtiff.so.6": "libtiff6", "/usr/lib/libc.so.6": "libc6"}
    covered = {"game", "fonts-liberation", "libc6"}

    def test_a_face_the_machine_chose_is_left_out_beside_the_games_own(self):
        missing, chosen = verdict([self.own, self.other, "/usr/lib/libc.so.6"],
                                  self.owners, self.covered, "game")
        self.assertEqual((missing, chosen), ([], [self.other]))

    def test_without_a_face_of_its_own_or_for_a_library_it_is_missing(self):
        missing, chosen = verdict([self.other, "/usr/lib/libtiff.so.6", "/usr/lib/libnobody.so.1"],
                                  self.owners, self.covered, "game")
        self.assertEqual(chosen, [])
        self.assertEqual(missing, [
            f"{self.other} (from fonts-urw-base35, not a dependency of game)",
            "/usr/lib/libtiff.so.6 (from libtiff6, not a dependency of game)",
            "/usr/lib/libnobody.so.1 (owned by no package)"])


if __name__ == "__main__":
    unittest.main()
