"""Files that would take a careless launcher down: a picture that decodes to gigabytes stored as
the background, a shortcut whose relative path overruns the shell-link service's buffer, and
one whose link info sends the service to read a volume label 2 GiB away, each placed beside
good entries. The launcher starts, shows every entry, answers and closes with code 0."""
import pathlib
import struct
import subprocess
import sys
import time
import unittest
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

DEFAULT_BACKGROUND = e2e.REPO / "assets" / "generated" / "default_background.jpg"
SEARCH_BOX, SEARCH_BUTTON = (300, 127), (830, 127)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def huge_png(path, side=20000):
    """A valid one-bit grey PNG of side x side pixels: under 100 KB on disk, and 1.6 GB once
    decoded to 32-bit pixels."""
    row = b"\0" + b"\xAA" * ((side + 7) // 8)
    packer = zlib.compressobj(9)
    data = b"".join(packer.compress(row) for _ in range(side)) + packer.flush()
    header = struct.pack(">IIBBBBB", side, side, 1, 0, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
                     png_chunk(b"IDAT", data) + png_chunk(b"IEND", b""))


def overlong_shortcut(path, length=4003):
    """A shortcut that holds only a relative path, of length characters."""
    relative = ".\\" + "a" * (length - 2)
    head = struct.pack("<I", 0x4C) + bytes.fromhex("0114020000000000c000000000000046")
    head += struct.pack("<I", 0x08 | 0x80) + bytes(0x4C - 24)
    path.write_bytes(head + struct.pack("<H", length) + relative.encode("utf-16-le") + bytes(4))


def unannounced_volume_shortcut(path):
    """124 bytes: a header that announces link info, link info whose flags announce nothing
    while its volume offset is set, and a volume that claims 0x7FFFFFFF bytes with its label
    at 0x7FFFF000."""
    head = struct.pack("<I", 0x4C) + bytes.fromhex("0114020000000000c000000000000046")
    head += struct.pack("<I", 0x02) + bytes(0x4C - 24)
    info = struct.pack("<7I", 0x2C, 0x1C, 0, 0x1C, 0, 0, 0)
    volume = struct.pack("<4I", 0x7FFFFFFF, 3, 0x1234, 0x7FFFF000)
    path.write_bytes(head + info + volume + bytes(4))


def crop(png, geometry):
    return subprocess.run(["convert", str(png), "-crop", geometry, "+repage", "rgb:-"],
                          check=True, capture_output=True).stdout


def cell(png, origin, index):
    """The RGB bytes of grid cell index in a screenshot."""
    x, y = e2e.cell_centre(index)
    return crop(png, f"72x72+{origin[0] + x - 36}+{origin[1] + y - 36}")


class BadFilesTest(e2e.LauncherTestCase):
    def test_a_picture_too_large_for_any_screen_starts_with_the_built_in_background(self):
        app = self.launcher("huge-picture")
        huge_png(app.run_dir / "huge.png")
        app.write_settings(b"[Tavo]\r\nLuJing=" +
                           e2e.gbk(e2e.windows_path(app.run_dir / "huge.png")) + b"\r\n")
        app.start()
        x, y, w, h = app.client_rect()
        centre = e2e.pixel(app.screenshot("huge-picture"), x + w // 2, y + h // 2)
        self.assertTrue(e2e.close_to(centre, e2e.pixel(DEFAULT_BACKGROUND, 450, 317)), centre)
        started = time.time()
        self.assertEqual(app.close(timeout=15), 0)
        self.assertLess(time.time() - started, 15)

    def entries_shown(self, app, count):
        """Of the first count grid cells, those that show an entry at start and those that
        still do after a search with an empty text, which keeps the entries with a target."""
        time.sleep(6)  # the service's crash came a few seconds after the window showed
        self.assertIsNone(app.process.poll(), "tavo.exe ended")
        origin = app.origin()
        shown = app.screenshot("at-start")
        # Searching the box's initial text matches nothing: the empty grid, for reference.
        app.click(*SEARCH_BUTTON)
        time.sleep(2)
        empty = app.screenshot("no-match")
        app.click(*SEARCH_BOX)
        app.key("ctrl+a")
        app.key("BackSpace")
        app.click(*SEARCH_BUTTON)
        time.sleep(3)
        searched = app.screenshot("with-targets")
        cells = range(1, count + 1)
        return ([i for i in cells if cell(shown, origin, i) != cell(empty, origin, i)],
                [i for i in cells if cell(searched, origin, i) != cell(empty, origin, i)])

    def test_a_shortcut_the_service_cannot_read_shows_without_a_target_beside_good_ones(self):
        app = self.launcher("overlong-shortcut")
        common = app.run_dir / "常用"
        common.mkdir()
        app.make_shortcut(common / "记事本.lnk", e2e.SYSTEM32 + "notepad.exe")
        app.make_shortcut(common / "注册表.lnk", e2e.SYSTEM32 + "regedit.exe")
        overlong_shortcut(common / "坏的.lnk")
        app.start()
        self.assertEqual(self.entries_shown(app, 3), ([1, 2, 3], [1, 2]))
        self.assertEqual(app.close(), 0)

    def test_a_shortcut_whose_link_info_points_far_away_shows_beside_good_ones(self):
        app = self.launcher("far-volume")
        common = app.run_dir / "常用"
        common.mkdir()
        for name, program in (("a", "notepad.exe"), ("d", "winemine.exe"), ("e", "cmd.exe"),
                              ("f", "taskmgr.exe")):
            app.make_shortcut(common / f"{name}.lnk", e2e.SYSTEM32 + program)
        unannounced_volume_shortcut(common / "b.lnk")
        self.assertEqual((common / "b.lnk").stat().st_size, 124)
        app.start()
        self.assertEqual(self.entries_shown(app, 6), ([1, 2, 3, 4, 5], [1, 2, 3, 4]))

        # The window still answers: a right click on an entry opens its menu.
        ox, oy = app.origin()
        pointer = e2e.cell_centre(1)
        menu = f"120x100+{ox + pointer[0] + 10}+{oy + pointer[1] + 10}"
        before = crop(app.screenshot("before-menu"), menu)
        app.click(*pointer, button=3)
        self.assertTrue(e2e.wait_for(lambda: crop(app.screenshot("menu"), menu) != before,
                                     timeout=10), "no menu after a right click")
        self.assertEqual(app.close(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
