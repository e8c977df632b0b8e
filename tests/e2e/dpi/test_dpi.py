"""The launcher on screens of 144 and 192 dots per inch: the main window at its scaled size, its
text drawn sharp at that size rather than stretched, and clicks on cells, menu lines and the
delete corner landing where they are drawn. At 96 dpi the same run finds everything where it
always was.

Each dpi has a Wine prefix of its own (TAVO_WINE_DPI, see scripts/wine-env.sh) and the screen is
large enough for the biggest window (run under TAVO_SCREEN=2560x1600).
"""
import os
import pathlib
import subprocess
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

SCRIPTS = pathlib.Path(__file__).resolve().parents[3] / "scripts"
WINDOW_SIZES = {96: (900, 635), 144: (1350, 952), 192: (1800, 1270)}
# The text of the first category button, "常用软件", on the window's background picture.
CATEGORY_TEXT = (36, 56, 114, 20)
EDIT_MODE_LINE = 5  # of the item menu
REFRESH_LINE = 3    # of the background menu
EMPTY_SPOT = (400, 500)


def scale(values, dpi):
    return tuple(round(v * dpi / 96) for v in values)


def cell_box(index):
    """Left, top, right and bottom of grid cell index at 96 dpi."""
    x, y = e2e.cell_centre(index)
    return x - 40, y - 40, x + 40, y + 40


def delete_corner(index):
    """A point of the cell's delete corner (2 to 23 below its top, within 24 of its right edge) at
    96 dpi, near its inner end: scaled, it lies outside the corner's unscaled place."""
    _, top, right, _ = cell_box(index)
    return right - 20, top + 21


def menu_line(pointer, line, dpi):
    """A line of a menu opened at the pointer, its margin and lines scaled."""
    dx, dy = scale(e2e.menu_entry((0, 0), line), dpi)
    return pointer[0] + dx, pointer[1] + dy


def gray(png, box, enlarge=1):
    """Grey levels (0-255) of a box (x, y, w, h) of a screenshot, row by row. With enlarge, the box
    is first enlarged by that factor with linear filtering: what a system shows of a program that
    draws at 96 dpi on a larger screen."""
    x, y, w, h = box
    width, height = round(w * enlarge), round(h * enlarge)
    out = subprocess.run(["convert", str(png), "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                          "-filter", "Triangle", "-resize", f"{width}x{height}!",
                          "-colorspace", "Gray", "-depth", "8", "gray:-"],
                         check=True, capture_output=True).stdout
    return [list(out[r * width:(r + 1) * width]) for r in range(height)]


def edge_sharpness(rows):
    """How steep the edges of the strokes are: the mean of the largest 2 % of steps between
    neighbouring pixels, as a share of the region's contrast. A stroke drawn at its size goes from
    paper to ink in about one pixel; one enlarged from a smaller drawing takes the factor's width."""
    values = sorted(v for row in rows for v in row)
    contrast = values[len(values) * 99 // 100] - values[len(values) // 100]
    steps = [abs(a - b) for row in rows for a, b in zip(row, row[1:])]
    steps += [abs(a - b) for upper, lower in zip(rows, rows[1:]) for a, b in zip(upper, lower)]
    steps.sort()
    steepest = steps[-max(1, len(steps) // 50):]
    return sum(steepest) / len(steepest) / max(contrast, 1)


def menu_rows(png, x, y, height):
    """Which rows of a column of the screen, from (x, y) down, show a menu's pale grey face
    (unlike the blue picture behind it)."""
    out = subprocess.run(["convert", str(png), "-crop", f"1x{height}+{x}+{y}", "+repage",
                         "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    pixels = [out[i:i + 3] for i in range(0, len(out), 3)]
    return [row for row, (r, g, b) in enumerate(pixels) if min(r, g, b) > 200 and abs(r - b) < 25]


def repeated_lines(png, box):
    """The share of neighbouring rows and columns of a box of a screenshot that repeat each other
    (within 4 levels of each colour): a picture enlarged pixel by pixel repeats a third of its
    lines at 1.5 times and half of them at twice its size; one drawn at its size hardly any."""
    x, y, w, h = box
    out = subprocess.run(["convert", str(png), "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                          "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    rows = [out[r * w * 3:(r + 1) * w * 3] for r in range(h)]
    columns = [bytes(row[c * 3 + k] for row in rows for k in range(3)) for c in range(w)]

    def repeats(lines):
        return sum(all(abs(a - b) <= 4 for a, b in zip(one, next_one))
                   for one, next_one in zip(lines, lines[1:]))
    return (repeats(rows) + repeats(columns)) / (len(rows) + len(columns) - 2)


def box_difference(rows_a, rows_b):
    """Mean absolute difference of two equally sized grey boxes."""
    diffs = [abs(a - b) for ra, rb in zip(rows_a, rows_b) for a, b in zip(ra, rb)]
    return sum(diffs) / len(diffs)


class ScaledScreenTest(e2e.LauncherTestCase):
    """Every dpi, 96 too, has a prefix of its own that holds its LogPixels; its Wine server is
    ended after its run, so no window of one dpi stays on the screen of the next."""

    def setUp(self):
        self.addCleanup(os.environ.pop, "TAVO_WINE_DPI", None)

    def test_window_text_cells_menus_and_delete_corner_follow_the_screen(self):
        text_96 = None
        for dpi, size in WINDOW_SIZES.items():
            with self.subTest(dpi=dpi):
                os.environ["TAVO_WINE_DPI"] = str(dpi)
                subprocess.run([str(SCRIPTS / "wine-prefix.sh")], check=True, timeout=600)
                try:
                    shot, origin = self.check_screen(dpi, size)
                finally:
                    subprocess.run(["wineserver", "-k"], env=e2e.wine_env(), timeout=60)
                if dpi == 96:
                    text_96 = (shot, tuple(a + b for a, b in zip(origin + (0, 0), CATEGORY_TEXT)))
                elif text_96 is not None:
                    self.check_sharp_text(dpi, shot, origin, *text_96)
                    self.check_caption_icon(shot, origin, dpi)

    def check_screen(self, dpi, size):
        app = self.launcher(f"dpi{dpi}")
        common = app.run_dir / "常用"
        common.mkdir()
        app.make_shortcut(common / "记事本.lnk", e2e.SYSTEM32 + "notepad.exe")
        app.make_shortcut(common / "配置.lnk", "C:\\windows\\win.ini")
        self.assertEqual(app.helper_run("dpi").stdout.strip(), str(dpi), "the prefix's dpi")
        app.start()
        x, y, width, height = app.client_rect()
        self.assertEqual((width, height), size, "the main window's size")
        shot = app.screenshot("window")

        # Edit mode from the item menu's fifth line, opened at the pointer on the first cell.
        pointer = scale(e2e.cell_centre(1), dpi)
        app.click(*pointer, button=3)
        self.check_menu_drawn_at(app, pointer, dpi, "item-menu")
        app.click(*menu_line(pointer, EDIT_MODE_LINE, dpi))
        self.check_delete_mark(app, dpi)
        before = sorted(p.name for p in common.iterdir())
        app.click(*scale(delete_corner(1), dpi))
        e2e.wait_for(lambda: len(list(common.iterdir())) < len(before), timeout=10)
        after = sorted(p.name for p in common.iterdir())
        self.assertEqual(len(after), 1, f"the delete corner removed {set(before) - set(after)}")

        # Refreshed from the background menu's third line, the grid shows the entry that is left;
        # a click on its cell starts its program.
        spot = scale(EMPTY_SPOT, dpi)
        app.click(*spot, button=3)
        self.check_menu_drawn_at(app, spot, dpi, "background-menu")
        app.click(*menu_line(spot, REFRESH_LINE, dpi))
        app.move(*scale(e2e.cell_centre(2), dpi))
        started = set(e2e.window_names())
        app.click(*scale(e2e.cell_centre(1), dpi))
        opened = e2e.wait_for(lambda: set(e2e.window_names()) - started - {""}, timeout=40)
        self.assertTrue(opened, "a click on the first cell ran nothing")
        for name in opened:
            app.helper_run("close", name)
        self.assertTrue(e2e.wait_for(lambda: not (set(e2e.window_names()) & opened)))
        self.assertEqual(app.close(), 0)
        return shot, (x, y)

    def check_menu_drawn_at(self, app, pointer, dpi, label):
        """The menu is drawn from the pointer down, its five lines and margins scaled."""
        ox, oy = app.origin()
        height = round((8 + 5 * 22 + 8) * dpi / 96)
        above = 5

        def face():
            rows = menu_rows(app.screenshot(label), ox + pointer[0] + round(60 * dpi / 96),
                             oy + pointer[1] - above, height + 40)
            return rows and (rows[0] - above, rows[-1] + 1 - above)
        top, bottom = e2e.wait_for(face, timeout=10) or (None, None)
        self.assertEqual(top, 0, "the menu's top is not at the pointer")
        self.assertLessEqual(abs(bottom - height), 2, f"the menu is {bottom}, not {height}, high")

    def check_delete_mark(self, app, dpi):
        """The pointed cell shows its delete mark in its top-right corner, scaled: there the cell
        differs from its mirror place in the top-left corner, which shows the highlight only."""
        app.move(*scale(e2e.cell_centre(1), dpi))
        ox, oy = app.origin()
        left, top, right, _ = cell_box(1)
        mark = scale((right - 23, top + 3, 22, 22), dpi)
        mirror = scale((left + 1, top + 3, 22, 22), dpi)

        def shows_mark():  # once the menu has faded out
            shot = app.screenshot("delete-mark")
            return box_difference(gray(shot, (ox + mark[0], oy + mark[1]) + mark[2:]),
                                  gray(shot, (ox + mirror[0], oy + mirror[1]) + mirror[2:])) > 20
        self.assertTrue(e2e.wait_for(shows_mark, timeout=15),
                        "no delete mark in the pointed cell's corner")

    def check_sharp_text(self, dpi, shot, origin, shot_96, box_96):
        """The category button's text is drawn at the screen's size: its strokes' edges are as
        steep as at 96 dpi, while the 96-dpi picture enlarged to this dpi is visibly softer."""
        box = tuple(a + b for a, b in zip(origin + (0, 0), scale(CATEGORY_TEXT, dpi)))
        native = edge_sharpness(gray(shot, box))
        blurred = edge_sharpness(gray(shot_96, box_96, enlarge=dpi / 96))
        reference = edge_sharpness(gray(shot_96, box_96))
        print(f"dpi {dpi}: text edges {native:.2f}, at 96 {reference:.2f}, "
              f"stretched from 96 {blurred:.2f}")
        self.assertLess(blurred, 0.8 * reference, "the rig cannot tell a stretched picture")
        self.assertGreater(native, 0.8 * reference, "the text looks stretched, not drawn")

    def check_caption_icon(self, shot, origin, dpi):
        """The caption's icon is drawn from an image of its scaled size, not the 16-pixel one
        enlarged."""
        box = tuple(a + b for a, b in zip(origin + (0, 0), scale((11, 11, 16, 16), dpi)))
        self.assertLess(repeated_lines(shot, box), 0.2, "the caption icon is enlarged pixel by pixel")


if __name__ == "__main__":
    unittest.main(verbosity=2)
