"""The icon cache between starts: a second start shows its entries without reading a shortcut
or an icon's source file; a program replaced by one with another icon shows the new icon; a
damaged cache file is thrown away and rebuilt."""
import os
import pathlib
import subprocess
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

RED, BLUE, GREEN = (255, 0, 0), (0, 0, 255), (0, 160, 0)


def make_icon(path, colour):
    """A 48-pixel icon of one colour."""
    subprocess.run(["convert", "-size", "48x48", "xc:rgb(%d,%d,%d)" % colour,
                    "-define", "icon:auto-resize=48", str(path)], check=True)


def spoil_keeping_stamp(path):
    """Overwrites the file with zeros of the same length and gives it back its write time: a
    program that still reads it finds nothing it can use, one that trusts the stamp does not
    notice."""
    stat = path.stat()
    path.write_bytes(bytes(stat.st_size))
    os.utime(path, ns=(stat.st_atime_ns, stat.st_mtime_ns))


class IconCacheTest(e2e.LauncherTestCase):
    def assertShows(self, colours, expected):
        """The two cells show the two colours, in the folder's order, whichever that is."""
        self.assertTrue(any(all(e2e.close_to(c, e, 40) for c, e in zip(colours, order))
                            for order in (expected, expected[::-1])), colours)

    def start_and_look(self, app, label):
        app.start()
        x, y = app.origin()
        shot = app.screenshot(label)
        colours = [e2e.pixel(shot, x + cx, y + cy - 8) for cx, cy in
                   (e2e.cell_centre(i) for i in (1, 2))]
        self.assertEqual(app.close(), 0)
        return colours

    def make_entries(self, app):
        common = app.run_dir / "常用"
        common.mkdir()
        icons = [app.run_dir / "红.ico", app.run_dir / "blue.ico"]
        make_icon(icons[0], RED)
        make_icon(icons[1], BLUE)
        shortcuts = [common / "红.lnk", common / "blue.lnk"]
        for shortcut, icon in zip(shortcuts, icons):
            app.make_shortcut(shortcut, e2e.windows_path(icon))
        return shortcuts, icons

    def test_a_second_start_reads_neither_the_shortcuts_nor_the_icons(self):
        app = self.launcher("cache-second-start")
        shortcuts, icons = self.make_entries(app)
        first = self.start_and_look(app, "first")
        self.assertShows(first, (RED, BLUE))
        cache = app.run_dir / "TavoIcons.cache"
        self.assertTrue(cache.is_file() and cache.stat().st_size > 2 * 48 * 48 * 4)

        # Read again, the spoilt shortcuts would have no target and the spoilt icons no picture.
        for path in shortcuts + icons:
            spoil_keeping_stamp(path)
        second = self.start_and_look(app, "second")
        self.assertShows(second, (RED, BLUE))

    def test_a_program_replaced_shows_its_new_icon_at_the_next_start(self):
        app = self.launcher("cache-replaced")
        _, icons = self.make_entries(app)
        self.start_and_look(app, "before")
        make_icon(icons[0], GREEN)
        after = self.start_and_look(app, "after")
        self.assertShows(after, (GREEN, BLUE))

    def test_a_damaged_cache_is_rebuilt(self):
        app = self.launcher("cache-damaged")
        self.make_entries(app)
        self.start_and_look(app, "first")
        cache = app.run_dir / "TavoIcons.cache"
        good = cache.read_bytes()
        cache.write_bytes(good[: len(good) // 2])
        shown = self.start_and_look(app, "truncated")
        self.assertShows(shown, (RED, BLUE))
        self.assertEqual(len(cache.read_bytes()), len(good))  # written whole again


if __name__ == "__main__":
    unittest.main(verbosity=2)
