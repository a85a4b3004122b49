#!/usr/bin/env python3
"""scripts/make-packs on a copy of the story folder: the same input gives the
same bytes, --check names the pack a source change made stale, and each task
list's versionHashId follows what its tasks do, not what they are called."""

import json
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


def packed_document(pack_file, name):
    """A JSON document as a pack holds it."""
    data = open(pack_file, "rb").read()
    _, index, body = data.split(b"\n", 2)
    offset = 0
    for entry in json.loads(index)["entries"]:
        if entry["name"] == name and entry["kind"] == "json":
            return json.loads(body[offset:offset + entry["size"]])
        offset += entry["size"]
    raise AssertionError(f"{pack_file} has no document {name}")


def edit(path, change):
    with open(path, encoding="utf-8") as f:
        document = json.load(f)
    change(document)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=1, ensure_ascii=False)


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
            f.write(text.replace("A Cosy Start", "A Cosier Start", 1))
        checked = run("--check", "--story", self.story, "--out", self.out)
        self.assertEqual(checked.returncode, 1)
        self.assertIn("scenario1.pack is stale", checked.stderr)
        self.assertNotIn("story_common.pack", checked.stderr)
        self.assertNotIn("scenario1_world.pack", checked.stderr)

    def test_version_hash_follows_the_operations_and_not_the_titles(self):
        world = os.path.join(self.story, "scenario1_world")

        def hashes():
            shutil.rmtree(self.out, ignore_errors=True)
            self.assertEqual(run("--story", self.story, "--out", self.out).returncode, 0)
            pack = os.path.join(self.out, "scenario1_world.pack")
            return {name: packed_document(pack, name)["tasksDataSO"]["versionHashId"] for name in ("room1", "char1")}

        first = hashes()
        self.assertTrue(all(first.values()))
        self.assertNotEqual(first["room1"], first["char1"])

        def retitle(room):
            room["tasksDataSO"]["tasks"][1]["taskTitle"] = "Choose a comfy sofa"
            room["tasksDataSO"]["tasks"][1]["taskCost"] += 5
        edit(os.path.join(world, "room1.json"), retitle)
        self.assertEqual(hashes(), first)

        def reorder_choices(room):
            items = room["tasksDataSO"]["tasks"][1]["operationGroupData"]["taskOperationsData"][0]["operationItems"]
            items.reverse()
        edit(os.path.join(world, "room1.json"), reorder_choices)
        changed = hashes()
        self.assertNotEqual(changed["room1"], first["room1"])
        self.assertEqual(changed["char1"], first["char1"])

        def swap_tasks(room):
            tasks = room["tasksDataSO"]["tasks"]
            tasks[0], tasks[1] = tasks[1], tasks[0]
        edit(os.path.join(world, "room1.json"), swap_tasks)
        self.assertNotEqual(hashes()["room1"], changed["room1"])

    def test_an_authored_version_hash_is_refused(self):
        edit(os.path.join(self.story, "scenario1_world", "char1.json"),
             lambda char: char["tasksDataSO"].update(versionHashId="v2"))
        result = run("--story", self.story, "--out", self.out)
        self.assertEqual(result.returncode, 1)
        self.assertIn("char1.json: 'tasksDataSO.versionHashId' is written by make-packs", result.stderr)

    def test_bad_input_is_refused_naming_the_file(self):
        with open(os.path.join(self.story, "scenario1", "broken.json"), "w") as f:
            f.write("{")
        result = run("--story", self.story, "--out", self.out)
        self.assertEqual(result.returncode, 1)
        self.assertIn("broken.json", result.stderr)


if __name__ == "__main__":
    unittest.main()
