#!/usr/bin/python3
"""The monkey's judge of what a run leaves behind: whole files, temporary files, memory."""
import importlib.machinery
import importlib.util
import os
import struct
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
_loader = importlib.machinery.SourceFileLoader("monkey", os.path.join(ROOT, "tools", "monkey"))
_spec = importlib.util.spec_from_loader("monkey", _loader)
monkey = importlib.util.module_from_spec(_spec)
_loader.exec_module(monkey)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width=2, height=2):
    rows = b"".join(b"\0" + b"\xff\0\0\xff" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class JudgeTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="frostwick-judge-")
        os.makedirs(os.path.join(self.folder, monkey.DATA))

    def write(self, name, data):
        with open(os.path.join(self.folder, monkey.DATA, name), "wb") as f:
            f.write(data)

    def test_a_photo_is_whole_only_with_every_chunk_up_to_its_end(self):
        whole = png()
        spoiled = bytearray(whole)
        spoiled[40] ^= 1
        cases = [(whole, None), (whole[:-12], "no IEND chunk"), (whole[:45], "cut off inside a IDAT chunk"),
                 (bytes(spoiled), "bad CRC"), (b"GIF89a", "no PNG signature"), (b"", "no PNG signature")]
        for data, why in cases:
            with self.subTest(why=why):
                found = monkey.png_whole(data)
                self.assertEqual(found is None, why is None, found)
                if why:
                    self.assertIn(why, found)
                self.write("SantaPhoto.png", data)
                self.assertEqual(monkey.file_finding(self.folder) is None, why is None)

    def test_a_settings_file_is_whole_with_its_header_lines_and_last_line_end(self):
        cases = [(b"frostwick-settings 1\nbool\tAllowApplovin\ttrue\n", True), (b"frostwick-settings 1\n", True),
                 (b"frostwick-settings 1\nbool\tAllowApplovin\ttr", False), (b"", False),
                 (b"frostwick-settings 1\nbool\tAllowApplovin\tyes\n", False)]
        for data, whole in cases:
            with self.subTest(data=data):
                self.write("settings.txt", data)
                self.assertEqual(monkey.file_finding(self.folder) is None, whole)

    def test_only_our_temporary_names_are_leftovers(self):
        self.write("settings.txt", b"frostwick-settings 1\n")
        self.write("notes.tmp-draft", b"")
        self.assertIsNone(monkey.leftover_finding(self.folder))
        self.write("SantaPhoto.png.tmp-4242-7", b"")
        self.assertIn("SantaPhoto.png.tmp-4242-7", monkey.leftover_finding(self.folder))

    def test_a_dump_must_be_one_json_document_in_utf8(self):
        cases = [(b'{"type":"Scene","children":[]}\n', True), (b'{"type":"Scene","children":[', False),
                 (b'{"text":"\xff"}', False), (b'{"text":"\xef\xbf\xbd"}', True)]
        for data, good in cases:
            with self.subTest(data=data):
                with open(os.path.join(self.folder, "d12.json"), "wb") as f:
                    f.write(data)
                self.assertEqual(monkey.dump_finding(self.folder) is None, good)

    def test_memory_that_settles_passes_and_memory_that_climbs_fails(self):
        warming = [50 + 10 * i for i in range(10)]
        self.assertIsNone(monkey.memory_finding(warming + [150] * 20))
        self.assertIsNone(monkey.memory_finding(warming + [150, 230, 140] * 7), "peaks that come back")
        self.assertIsNone(monkey.memory_finding([100] * 10), "too few samples to tell")
        climbing = [100 + 25 * i for i in range(30)]
        self.assertIn("keeps growing", monkey.memory_finding(climbing))


if __name__ == "__main__":
    unittest.main()
