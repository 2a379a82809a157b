#!/usr/bin/env python3
"""The dependency rules of deps_cover.py on a small made-up package database."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from deps_cover import closure, names  # noqa: E402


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


if __name__ == "__main__":
    unittest.main()
