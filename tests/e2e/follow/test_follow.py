"""Category folders followed while the launcher runs, as a user meets them: shortcuts copied in,
deleted and renamed by other programs show within a second, the keyboard's selection staying on
its entry; a burst of files; a category folder deleted from outside and made again by the next
add; entries whose target is gone shown dimmed with a mark, told instead of run, and listed
last by the live search."""
import pathlib
import shutil
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

BOX = "提示："
DIALOG = "添加程序："
DIALOG_AT = (760, 450)  # the program dialog's place on the screen
NAME_BOX, PATH_BOX = (84 + 140, 40 + 12), (84 + 140, 80 + 12)
OK = (83 + 50, 120 + 14)
EMPTY_GRID_SPOT = (800, 580)
SEARCH_BOX = (300, 127)
NOTEPAD = e2e.SYSTEM32 + "notepad.exe"
REGEDIT = "C:\\windows\\regedit.exe"
WIN_INI = "C:\\windows\\win.ini"
SHOWN_WITHIN = 1.0  # seconds from a change on disk to the grid that shows it


def region(png, x, y, w, h):
    return subprocess.run(["convert", str(png), "-crop", f"{w}x{h}+{x}+{y}", "+repage", "rgb:-"],
                          check=True, capture_output=True).stdout


def differing(a, b):
    return sum(1 for i in range(0, len(a), 3)
               if max(abs(a[i + k] - b[i + k]) for k in range(3)) > 24)


class FollowTest(e2e.LauncherTestCase):
    # -- looking at the grid ------------------------------------------------------------------
    def cells(self, app, label):
        """The icon part of each of the first nine cells, from one screenshot."""
        shot = app.screenshot(label)
        ox, oy = app.origin()
        out = []
        for index in range(1, 10):
            x, y = e2e.cell_centre(index)
            out.append(region(shot, ox + x - 30, oy + y - 35, 60, 50))
        return out

    def steady_cells(self, app, label):
        """The cells once two screenshots in a row agree (the opening effect is over)."""
        before = self.cells(app, label)
        for _ in range(20):
            time.sleep(0.5)
            now = self.cells(app, label)
            if all(differing(a, b) == 0 for a, b in zip(before, now)):
                return now
            before = now
        self.fail("the window did not come to rest")

    def filled(self, app, empty, label):
        """How many of the first nine cells show something where the empty grid showed none."""
        return sum(1 for now, before in zip(self.cells(app, label), empty)
                   if differing(now, before) > 60)

    def marked(self, app, index, label):
        """Whether the missing-target mark (a red disc) covers the lower right of the icon."""
        shot = app.screenshot(label)
        ox, oy = app.origin()
        x, y = e2e.cell_centre(index)
        r, g, b = e2e.pixel(shot, ox + x + 12, oy + y + 8)
        return r > 150 and g < 110 and b < 110

    def selected(self, app, label):
        """The cell (1 to 9) the keyboard's selection frames in orange, 0 for none."""
        shot = app.screenshot(label)
        ox, oy = app.origin()
        for index in range(1, 10):
            x, y = e2e.cell_centre(index)
            r, g, b = e2e.pixel(shot, ox + x, oy + y - 39)  # the frame's top line
            if r > 170 and 60 < g < 180 and b < 90:
                return index
        return 0

    def listing(self, app, folder):
        """The folder's shortcuts in the order the launcher lists them."""
        out = app.helper_run("list", e2e.windows_path(folder)).stdout
        return [line[:-4] for line in out.splitlines() if line.endswith(".lnk")]

    def shortcut_outside(self, app, name, target):
        """A shortcut written by another program beside the folders, to be copied in."""
        path = app.run_dir / name
        app.make_shortcut(path, target)
        return path

    def search(self, app, text):
        app.click(*SEARCH_BOX)
        app.key("ctrl+a")
        app.type_text(text)

    def test_copied_deleted_and_renamed_from_outside_show_and_keep_the_selection(self):
        app = self.launcher("follow-outside")
        common = app.run_dir / "常用"
        common.mkdir()
        app.start()
        empty = self.steady_cells(app, "empty")

        # Copied in by other programs: shown without a restart.
        for name, target in (("alpha", NOTEPAD), ("bravo", REGEDIT), ("charlie", WIN_INI)):
            made = self.shortcut_outside(app, name + ".lnk", target)
            shutil.copy(made, common / made.name)
        time.sleep(SHOWN_WITHIN)
        self.assertEqual(self.filled(app, empty, "copied-in"), 3)

        # The keyboard's selection on the last entry; another entry deleted from outside: gone
        # within a second, and the selection still on the same entry wherever it now stands.
        app.click(*EMPTY_GRID_SPOT)
        app.key("End")
        order = self.listing(app, common)
        self.assertEqual(self.selected(app, "selected"), 3)
        chosen, first = order[2], order[0]
        (common / f"{first}.lnk").unlink()
        time.sleep(SHOWN_WITHIN)
        self.assertEqual(self.filled(app, empty, "deleted"), 2)
        order = self.listing(app, common)
        self.assertEqual(self.selected(app, "selection-kept"), order.index(chosen) + 1)

        # The other one renamed from outside: found by its new name, not by the old one.
        other = next(n for n in order if n != chosen)
        (common / f"{other}.lnk").rename(common / "zulu.lnk")
        time.sleep(SHOWN_WITHIN)
        self.assertEqual(self.filled(app, empty, "renamed"), 2)
        self.search(app, "zulu")
        self.assertEqual(self.filled(app, empty, "found-zulu"), 1)
        self.search(app, other)
        self.assertEqual(self.filled(app, empty, "old-name"), 0)
        self.assertEqual(app.close(), 0)

    def test_a_burst_ends_whole_and_a_deleted_folder_is_made_again_by_the_next_add(self):
        app = self.launcher("follow-burst")
        common = app.run_dir / "常用"
        common.mkdir()
        app.start()
        empty = self.steady_cells(app, "empty")

        # A thousand shortcuts copied in at once.
        made = self.shortcut_outside(app, "one.lnk", NOTEPAD)
        for i in range(1, 1001):
            shutil.copy(made, common / f"b{i:04d}.lnk")
        self.assertTrue(e2e.wait_for(lambda: self.filled(app, empty, "burst") == 9, timeout=60),
                        "the burst did not show")
        for last in ("b1000", "b0001"):
            self.search(app, last)
            self.assertTrue(e2e.wait_for(lambda: self.filled(app, empty, last) == 1, timeout=90),
                            f"{last} not shown")
        app.key("Escape")

        # The folder deleted from outside: the grid empties.
        shutil.rmtree(common)
        self.assertTrue(e2e.wait_for(lambda: self.filled(app, empty, "folder-gone") == 0,
                                     timeout=5))
        self.assertFalse(common.exists())

        # The next add makes it again, and what other programs put there shows once more.
        app.click(400, 500, button=3)
        app.click(*e2e.menu_entry((400, 500), 1))
        self.assertTrue(e2e.wait_for(lambda: DIALOG in e2e.window_names(), timeout=20))
        time.sleep(0.5)
        for point, text in ((NAME_BOX, "Notes"), (PATH_BOX, NOTEPAD)):
            subprocess.run(["xdotool", "mousemove", str(DIALOG_AT[0] + point[0]),
                            str(DIALOG_AT[1] + point[1]), "click", "1"], check=True)
            time.sleep(0.4)
            app.key("ctrl+a")
            app.type_text(text)
        subprocess.run(["xdotool", "mousemove", str(DIALOG_AT[0] + OK[0]),
                        str(DIALOG_AT[1] + OK[1]), "click", "1"], check=True)
        self.assertTrue(e2e.wait_for(lambda: DIALOG not in e2e.window_names(), timeout=20))
        self.assertNotIn(BOX, e2e.window_names(), "the add failed")
        self.assertTrue((common / "Notes.lnk").exists())
        self.assertEqual(self.filled(app, empty, "added"), 1)

        shutil.copy(made, common / "again.lnk")
        time.sleep(SHOWN_WITHIN + 0.5)  # the folder's watch is set again first
        self.assertEqual(self.filled(app, empty, "watched-again"), 2)
        self.assertEqual(app.close(), 0)

    def test_missing_targets_are_marked_told_and_listed_last(self):
        app = self.launcher("follow-missing")
        apps = app.run_dir / "apps"
        apps.mkdir()
        gone = e2e.windows_path(apps / "gone.exe")
        common, games = app.run_dir / "常用", app.run_dir / "游戏"
        common.mkdir()
        games.mkdir()
        app.make_shortcut(common / "good.lnk", NOTEPAD)
        app.make_shortcut(common / "gone.lnk", gone)  # a program uninstalled
        app.make_shortcut(games / "stick.lnk", "Q:\\tools\\stick.exe")  # a drive not there
        app.start()
        self.steady_cells(app, "start")

        # Marked where the target is gone, plain where it is there.
        order = self.listing(app, common)
        gone_cell, good_cell = order.index("gone") + 1, order.index("good") + 1
        self.assertTrue(self.marked(app, gone_cell, "gone-marked"), "no mark on the missing entry")
        self.assertFalse(self.marked(app, good_cell, "good-plain"))

        # "go" matches both: the entry whose target is there comes first.
        self.search(app, "go")
        self.assertFalse(self.marked(app, 1, "go-first"))
        self.assertTrue(self.marked(app, 2, "go-second"))

        # "运行程序" on the missing one says so and starts nothing.
        self.search(app, "gone")
        before = set(e2e.window_names())
        pointer = e2e.cell_centre(1)
        app.click(*pointer, button=3)
        app.click(*e2e.menu_entry(pointer, 1))
        self.assertTrue(e2e.wait_for(lambda: BOX in e2e.window_names(), timeout=20),
                        "no message about the missing target")
        app.screenshot("missing-told")
        app.key("Return")
        self.assertTrue(e2e.wait_for(lambda: BOX not in e2e.window_names(), timeout=20))
        self.assertFalse(set(e2e.window_names()) - before - {""}, "something was started")
        app.key("Escape")

        # The program comes back and the folder changes: it is checked again, the mark goes.
        shutil.copy(app.run_dir / "tavo.exe", apps / "gone.exe")
        app.make_shortcut(common / "more.lnk", WIN_INI)
        time.sleep(SHOWN_WITHIN)
        self.search(app, "gone")
        self.assertFalse(self.marked(app, 1, "gone-back"), "the mark stayed")
        app.key("Escape")

        # A target on a drive that is not there is missing too, at once.
        app.key("ctrl+2")
        time.sleep(1)
        self.assertTrue(self.marked(app, 1, "drive-missing"))
        self.assertEqual(app.close(), 0)


if __name__ == "__main__":
    import unittest
    unittest.main(verbosity=2)
