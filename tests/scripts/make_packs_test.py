#!/usr/bin/env python3
"""scripts/make-packs on a copy of the story folder: the same input gives the
same bytes, and --check names the pack a source change made stale."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MAKE_PACKS = os.path.join(ROOT, "scripts", "make-packs")


def run(*args):
    return subprocess.run([sys.executable, MAKE_PACKS, *args], capture_output=True, text=True)


def read_all(folder):
    return {name: open(os.path.join(folder, name), "rb").read() for name in sorted(os.listdir(folder))}


class MakePacksTest(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.mkdtemp()
        self.story = os.path.join(self.temp, "Story")
        self.out = os.path.join(self.temp, "Packs")
        shutil.copytree(os.path.join(ROOT, "content", "Story"), self.story)

    def tearDown(self):
        shutil.rmtree(self.temp)

    def test_two_runs_give_identical_files_matching_the_committed_ones(self):
        self.assertEqual(run("--story", self.story, "--out", self.out).returncode, 0)
        first = read_all(self.out)
        shutil.rmtree(self.out)
        self.assertEqual(run("--story", self.story, "--out", self.out).returncode, 0)
        self.assertEqual(read_all(self.out), first)
        self.assertEqual(read_all(os.path.join(ROOT, "content", "Packs")), first)

    def test_check_fails_naming_the_stale_pack_after_a_source_change(self):
        run("--story", self.story, "--out", self.out)
        self.assertEqual(run("--check", "--story", self.story, "--out", self.out).returncode, 0)
        document = os.path.join(self.story, "scenario1", "scenario1.json")
        with open(document) as f:
            text = f.read()
        with open(document, "w") as f:
            f.write(text.replace("Placeholder", "Renamed", 1))
        checked = run("--check", "--story", self.story, "--out", self.out)
        self.assertEqual(checked.returncode, 1)
        self.assertIn("scenario1.pack is stale", checked.stderr)
        self.assertNotIn("story_common.pack", checked.stderr)

    def test_bad_input_is_refused_naming_the_file(self):
        with open(os.path.join(self.story, "scenario1", "broken.json"), "w") as f:
            f.write("{")
        result = run("--story", self.story, "--out", self.out)
        self.assertEqual(result.returncode, 1)
        self.assertIn("broken.json", result.stderr)


if __name__ == "__main__":
    unittest.main()
