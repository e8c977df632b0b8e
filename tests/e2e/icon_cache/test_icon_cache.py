"""The icon cache between starts: a second start shows its entries without reading a shortcut
or an icon's source file, every visible cell whole in its first frame; a program replaced by one
with another icon shows the new icon; a damaged cache file is thrown away and rebuilt."""
import os
import pathlib
import shutil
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


def read_bitmap(path):
    """(width, height, rows of (r, g, b)) of a 24-bit bottom-up BMP file, top row first."""
    data = path.read_bytes()
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little")
    height = int.from_bytes(data[22:26], "little")
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = data[offset + y * stride: offset + y * stride + width * 3]
        rows.append([(row[3 * x + 2], row[3 * x + 1], row[3 * x]) for x in range(width)])
    return width, height, rows


def square_colour(p):
    """"red", "green" or "blue" for a pixel with one channel well above the others, else None.
    The opening effect fades the window in, so a square may be drawn darker than its icon."""
    top = max(p)
    if top < 40 or top < 2.5 * sorted(p)[1]:
        return None
    return ("red", "green", "blue")[p.index(top)]


def squares(width, height, rows):
    """(colour, [x0, y0, x1, y1]) of each square of one colour, 8 to 100 pixels a side."""
    seen = [[False] * width for _ in range(height)]
    found = []
    for y in range(height):
        for x in range(width):
            name = None if seen[y][x] else square_colour(rows[y][x])
            if name is None:
                continue
            stack, box = [(x, y)], [x, y, x, y]
            seen[y][x] = True
            while stack:
                px, py = stack.pop()
                box = [min(box[0], px), min(box[1], py), max(box[2], px), max(box[3], py)]
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < width and 0 <= ny < height and not seen[ny][nx] and \
                            square_colour(rows[ny][nx]) == name:
                        seen[ny][nx] = True
                        stack.append((nx, ny))
            side, across = box[3] - box[1] + 1, box[2] - box[0] + 1
            if 8 <= side <= 100 and abs(side - across) <= 2:  # a square, not a stray pixel
                found.append((name, box))
    return found


def has_caption(width, height, rows, box):
    """Text under a square: pixels much darker than the band below it. In the opening's
    smallest frames a caption is drawn a third of its size and dim, a handful of pixels; the
    background alone has none that dark."""
    x0, _, x1, y1 = box
    side = x1 - x0 + 1
    band = [sum(rows[y][x]) for y in range(y1 + 2, min(height, y1 + 2 + side // 2))
            for x in range(max(0, x0 - side // 4), min(width, x1 + side // 4))]
    light = sorted(band)[len(band) // 2] if band else 0
    return sum(1 for v in band if v < 0.6 * light) >= 2


def whole_cells(path):
    """The cells a client-area picture shows, in reading order: the colour of each icon square
    and whether there is text under it. The window may be drawn smaller there (its opening
    effect), so cells are found, not looked up: squares whose tops are within a few pixels are
    one row."""
    width, height, rows = read_bitmap(path)
    cells = sorted((box[1], box[0], name, has_caption(width, height, rows, box))
                   for name, box in squares(width, height, rows))
    ordered, row = [], []
    for cell in cells:
        if row and cell[0] - row[0][0] > 6:
            ordered += sorted(row, key=lambda c: c[1])
            row = []
        row.append(cell)
    ordered += sorted(row, key=lambda c: c[1])
    return [(name, captioned) for _, _, name, captioned in ordered]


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

    def frames(self, app, label, count, gap_ms):
        """What the screen showed of the client area in the window's first moments: `count`
        pictures `gap_ms` apart, the first taken within a millisecond or so of the window
        becoming visible (it may not be drawn yet)."""
        stem = app.shots / f"{app.name}-{label}"
        capture = subprocess.Popen(["wine", str(app.helper), "frames", e2e.TITLE,
                                    e2e.windows_path(stem), str(count), str(gap_ms)],
                                   env=e2e.wine_env(), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        return capture, [stem.with_name(f"{stem.name}-{k}.bmp") for k in range(count)]

    def test_a_later_start_shows_every_visible_cell_whole_in_its_first_frame(self):
        app = self.launcher("cache-first-frame")
        common = app.run_dir / "常用"
        common.mkdir()
        colours = (RED, BLUE, GREEN)
        for k, colour in enumerate(colours):
            make_icon(app.run_dir / f"{k}.ico", colour)
            app.make_shortcut(common / f"程序 {k:02}.lnk", e2e.windows_path(app.run_dir / f"{k}.ico"))
        for k in range(len(colours), 54):  # six rows: more than the window shows
            shutil.copy2(common / f"程序 {k % len(colours):02}.lnk", common / f"程序 {k:02}.lnk")
        # Away from the window, so no cell is highlighted under the pointer.
        subprocess.run(["xdotool", "mousemove", "1270", "1010"], check=True)
        app.start()
        self.assertEqual(app.close(), 0)

        capture, first = self.frames(app, "first", 12, 25)
        app.start()
        self.assertEqual(capture.wait(timeout=120), 0)
        settled_capture, (settled,) = self.frames(app, "settled", 1, 0)
        self.assertEqual(settled_capture.wait(timeout=120), 0)
        self.assertEqual(app.close(), 0)
        expected = whole_cells(settled)
        self.assertGreaterEqual(len(expected), 36, expected)  # at least four rows in view
        self.assertTrue(all(captioned for _, captioned in expected), expected)
        drawn = [f for f in first if sum(e2e.pixel(f, 450, 317)) > 30]
        self.assertTrue(drawn, "the window was never drawn in its first moments")
        for frame in drawn:
            self.assertEqual(whole_cells(frame), expected, frame)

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
