"""What the launcher learns from the user's runs, as a user meets it: running an entry twice puts
it first among equal matches of the live search, after a restart too and under its new name
after a rename; a damaged count file is read as far as it is sound; a count file that cannot
be written is told once and the launcher goes on. And a first start with no entries shows a
hint in the grid instead of a bare frame, until the first entry comes."""
import pathlib
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

COUNTS = "tavo-runs.txt"
HEADER = "TavoRuns 1"
DIALOG, BOX = "添加程序：", "提示："
NAME_BOX, PATH_BOX = (84 + 140, 40 + 12), (84 + 140, 80 + 12)  # in the program dialog
DIALOG_OK = (83 + 50, 120 + 14)
EMPTY_GRID_SPOT = (800, 580)  # inside the grid, below its few cells
HINT_BAND = (150, 330, 600, 100)  # the middle of the grid: x, y, width, height
NOTEPAD, REGEDIT = "记事本", "注册表"
PROGRAMS = {NOTEPAD: e2e.SYSTEM32 + "notepad.exe", REGEDIT: "C:\\windows\\regedit.exe"}


def click_at(x, y, button=1):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.4)
    subprocess.run(["xdotool", "click", str(button)], check=True)
    time.sleep(0.8)


def region(png, x, y, w, h):
    return subprocess.run(["convert", str(png), "-crop", f"{w}x{h}+{x}+{y}", "+repage", "rgb:-"],
                          check=True, capture_output=True).stdout


def differing(a, b):
    return sum(1 for i in range(0, len(a), 3)
               if max(abs(a[i + k] - b[i + k]) for k in range(3)) > 24)


def counts_in(path):
    """{entry key: count} of a count file, its lines read as the launcher writes them."""
    lines = path.read_text(encoding="utf-8").split("\n")
    assert lines[0] == HEADER, lines[0]
    found = {}
    for line in lines[1:]:
        if line:
            count, _, key = line.split("\t")
            found[key] = float(count)
    return found


class RunsTest(e2e.LauncherTestCase):
    def alpha_entries(self, app):
        """Two entries the text "alpha" matches equally (both captions start with it)."""
        common = app.run_dir / "常用"
        common.mkdir()
        app.make_shortcut(common / "Alpha One.lnk", PROGRAMS[NOTEPAD])
        app.make_shortcut(common / "Alpha Two.lnk", PROGRAMS[REGEDIT])
        return {NOTEPAD: "Alpha One", REGEDIT: "Alpha Two"}

    def ran(self, app, act, label):
        """Does act (a click or a key); gives the program that opened, whose windows are then
        closed."""
        before = set(e2e.window_names())
        act()
        opened = e2e.wait_for(lambda: set(e2e.window_names()) - before - {"", BOX}, timeout=40)
        app.screenshot(label)
        for name in opened:
            app.helper_run("close", name)
        e2e.wait_for(lambda: not (set(e2e.window_names()) & opened), timeout=20)
        joined = " | ".join(opened)
        started = [program for program in PROGRAMS if program in joined]
        self.assertEqual(len(started), 1, joined)
        return started[0]

    def first_match_of_alpha(self, app, label):
        """The program Enter starts for the text "alpha"; the box is emptied again after."""
        app.click(*EMPTY_GRID_SPOT)
        app.type_text("alpha")
        program = self.ran(app, lambda: app.key("Return"), label)
        app.click(*EMPTY_GRID_SPOT)
        app.key("Escape")
        return program

    def test_runs_rank_equal_matches_after_a_restart_and_a_rename(self):
        app = self.launcher("runs-rank")
        names = self.alpha_entries(app)
        app.start()
        # The second cell's entry, run twice by clicks, comes before the first cell's (the
        # category's first) among the matches of "alpha".
        second = self.ran(app, lambda: app.click(*e2e.cell_centre(2)), "click-1")
        self.assertEqual(self.ran(app, lambda: app.click(*e2e.cell_centre(2)), "click-2"), second)
        self.assertEqual(self.first_match_of_alpha(app, "ranked"), second)
        counts = counts_in(app.run_dir / COUNTS)
        self.assertAlmostEqual(counts["常用\\" + names[second] + ".lnk"], 3, delta=0.01)
        self.assertEqual(len(counts), 1)
        self.assertEqual(app.close(), 0)

        app.start()
        self.assertEqual(self.first_match_of_alpha(app, "after-restart"), second)
        # Renamed through the item menu's "重命名", the entry keeps its count.
        app.click(*e2e.cell_centre(2), button=3)
        app.click(*e2e.menu_entry(e2e.cell_centre(2), 3))
        self.assertTrue(e2e.wait_for(lambda: DIALOG in e2e.window_names(), timeout=20))
        time.sleep(0.5)
        dx, dy, _, _ = window_rect(app, DIALOG)
        click_at(dx + NAME_BOX[0], dy + NAME_BOX[1])
        app.key("ctrl+a")
        app.type_text("Alpha Renamed")
        click_at(dx + DIALOG_OK[0], dy + DIALOG_OK[1])
        self.assertTrue(e2e.wait_for(lambda: DIALOG not in e2e.window_names(), timeout=20))
        counts = e2e.wait_for(lambda: counts_in(app.run_dir / COUNTS).get("常用\\Alpha Renamed.lnk")
                              and counts_in(app.run_dir / COUNTS), timeout=10)
        self.assertEqual(set(counts), {"常用\\Alpha Renamed.lnk"})
        self.assertAlmostEqual(counts["常用\\Alpha Renamed.lnk"], 4, delta=0.01)
        self.assertEqual(self.first_match_of_alpha(app, "after-rename"), second)
        self.assertEqual(app.close(), 0)

    def test_a_damaged_count_file_is_read_as_far_as_it_is_sound(self):
        app = self.launcher("runs-damaged")
        self.alpha_entries(app)
        yesterday = str(int(time.time()) - 24 * 60 * 60)
        lines = [HEADER,
                 "5\t" + yesterday + "\t常用\\Alpha Two.lnk",
                 "900\t" + yesterday + "\t常用\\Alpha One.lnk\textra field",
                 "900\tyesterday\t常用\\Alpha One.lnk",
                 "2\t" + yesterday + "\t常用\\gone.lnk",
                 "7\t" + yesterday + "\t游戏\\elsewhere.lnk"]
        (app.run_dir / COUNTS).write_bytes(
            "\r\n".join(lines).encode("utf-8") + b"\r\n\x00\xff\xfe garbage \x81\n900\t"
            + yesterday.encode() + b"\t\xe5\xb8\x38\\Alpha One.lnk\n")
        app.start()
        self.assertEqual(self.first_match_of_alpha(app, "sound-line-ranks"), REGEDIT)
        # The run rewrote the file: the sound lines and the run, the entry that is gone in the
        # loaded category dropped, the other category's count kept.
        counts = counts_in(app.run_dir / COUNTS)
        self.assertEqual(set(counts), {"常用\\Alpha Two.lnk", "游戏\\elsewhere.lnk"})
        self.assertAlmostEqual(counts["常用\\Alpha Two.lnk"], 5 * 0.5 ** (1 / 14) + 1, delta=0.01)
        self.assertEqual(app.close(), 0)

    def test_a_count_file_that_cannot_be_written_is_told_once(self):
        app = self.launcher("runs-unwritable")
        self.alpha_entries(app)
        (app.run_dir / COUNTS).mkdir()  # a folder where the file should be
        app.start()
        self.ran(app, lambda: app.click(*e2e.cell_centre(1)), "first-run")
        self.assertTrue(e2e.wait_for(lambda: BOX in e2e.window_names(), timeout=20),
                        "the failed write was not told")
        app.screenshot("told")
        app.helper_run("close", BOX)
        self.assertTrue(e2e.wait_for(lambda: BOX not in e2e.window_names(), timeout=20))
        self.ran(app, lambda: app.click(*e2e.cell_centre(1)), "second-run")
        time.sleep(3)
        self.assertNotIn(BOX, e2e.window_names())
        self.assertEqual(app.close(), 0)

    def hint_band(self, app, label):
        shot = app.screenshot(label)
        ox, oy = app.origin()
        x, y, w, h = HINT_BAND
        return region(shot, ox + x, oy + y, w, h)

    def test_a_first_start_shows_a_hint_until_the_first_entry(self):
        app = self.launcher("runs-first-start")
        app.start()
        with_hint = self.hint_band(app, "hint")
        # Added through "添加程序": the grid shows the entry and the hint is gone.
        app.click(400, 500, button=3)
        app.click(*e2e.menu_entry((400, 500), 1))
        self.assertTrue(e2e.wait_for(lambda: DIALOG in e2e.window_names(), timeout=20))
        time.sleep(0.5)
        dx, dy, _, _ = window_rect(app, DIALOG)
        for box, text in ((NAME_BOX, "Notes"), (PATH_BOX, PROGRAMS[NOTEPAD])):
            click_at(dx + box[0], dy + box[1])
            app.key("ctrl+a")
            app.type_text(text)
        click_at(dx + DIALOG_OK[0], dy + DIALOG_OK[1])
        self.assertTrue(e2e.wait_for(lambda: DIALOG not in e2e.window_names(), timeout=20))
        self.assertTrue((app.run_dir / "常用" / "Notes.lnk").exists())
        app.move(*EMPTY_GRID_SPOT)
        time.sleep(1)
        without = self.hint_band(app, "hint-gone")
        self.assertGreater(differing(with_hint, without), 400, "no hint was drawn")
        self.assertEqual(app.close(), 0)

        # An entry in any category, even one not shown, is no first start.
        other = self.launcher("runs-not-first")
        (other.run_dir / "其他").mkdir()
        other.make_shortcut(other.run_dir / "其他" / "Notes.lnk", PROGRAMS[NOTEPAD])
        other.start()
        other.move(*EMPTY_GRID_SPOT)
        self.assertLess(differing(without, self.hint_band(other, "no-hint")), 60)
        self.assertEqual(other.close(), 0)


def window_rect(app, title):
    r = app.helper_run("rect", title)
    assert r.returncode == 0, title
    return tuple(int(v) for v in r.stdout.split())


if __name__ == "__main__":
    import unittest
    unittest.main()
