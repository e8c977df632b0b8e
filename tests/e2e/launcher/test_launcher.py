"""The launcher as a user meets it: category folders, entries shown from shortcut files, running
them, searching, switching tabs, the menus, edit mode with its delete corner, hiding to the
notification area and closing."""
import pathlib
import subprocess
import sys
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

TRAY_MESSAGE = 0x8000 + 0x54  # WM_APP + 0x54


def region(png, ox, oy, x, y, w, h):
    """The RGB bytes of a part of the client area (origin ox, oy) in a screenshot."""
    return subprocess.run(["convert", str(png), "-crop", f"{w}x{h}+{ox + x}+{oy + y}", "+repage",
                           "rgb:-"], check=True, capture_output=True).stdout
WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK = 0x0201, 0x0202, 0x0203
MK_LBUTTON = 1


def delete_corner(index):
    x, y = e2e.cell_centre(index)
    return x + 40 - 12, y - 40 + 12


def tab_button(category):
    return 30 + 141 * (category - 1) + 63, 66


class LauncherTest(e2e.LauncherTestCase):
    def test_fresh_run_directory_creates_the_first_category_only(self):
        app = self.launcher("fresh")
        app.start()
        app.screenshot("empty-grid")
        self.assertTrue((app.run_dir / "常用").is_dir())
        self.assertFalse((app.run_dir / "游戏").exists())
        self.assertEqual(app.close(), 0)

    def test_entries_run_search_switch_and_delete(self):
        app = self.launcher("entries")
        common = app.run_dir / "常用"
        common.mkdir()
        app.make_shortcut(common / "记事本.lnk", e2e.SYSTEM32 + "notepad.exe")
        app.make_shortcut(common / "配置.lnk", "C:\\windows\\win.ini")
        app.make_shortcut(common / "注册表.lnk", "C:\\windows\\regedit.exe")
        app.start()
        app.screenshot("entries")

        # The search matches shortcut targets; the grid then holds the matches only.
        app.click(300, 127)
        app.key("ctrl+a")
        app.type_text("win.ini")
        app.click(830, 127)
        app.screenshot("searched")

        # Edit mode from the item menu, then the delete corner removes the pointed entry.
        pointer = e2e.cell_centre(1)
        app.click(*pointer, button=3)
        app.screenshot("item-menu")
        app.click(*e2e.menu_entry(pointer, 5))
        app.move(*e2e.cell_centre(1))
        app.click(*delete_corner(1))
        app.screenshot("deleted")
        remaining = sorted(p.name for p in common.iterdir())
        self.assertEqual(remaining, ["注册表.lnk", "记事本.lnk"])

        # Refreshed from the background menu, the grid shows the two that are left; a click on
        # the first starts its program (keyboard focus may leave the launcher after this).
        app.click(400, 500, button=3)
        app.click(*e2e.menu_entry((400, 500), 3))
        app.move(*e2e.cell_centre(2))

        # A click on an entry starts its program.
        before = set(e2e.window_names())
        app.click(*e2e.cell_centre(1))
        opened = e2e.wait_for(lambda: set(e2e.window_names()) - before - {""}, timeout=40)
        self.assertTrue(opened, "no program window appeared")
        app.screenshot("program-started")
        for name in opened:
            app.helper_run("close", name)
        self.assertTrue(e2e.wait_for(lambda: not (set(e2e.window_names()) & opened)),
                        "the started program did not close")

        # Switching to another tab loads (and so creates) its folder.
        app.click(*tab_button(2))
        self.assertTrue(e2e.wait_for(lambda: (app.run_dir / "游戏").is_dir(), timeout=10))
        app.click(400, 500, button=3)
        app.screenshot("background-menu")
        app.key("Escape")
        self.assertEqual(app.close(), 0)

    def test_caption_icon_clock_line_a_tap_and_a_double_click_in_the_search(self):
        app = self.launcher("first-look")
        common = app.run_dir / "常用"
        common.mkdir()
        app.make_shortcut(common / "记事本.lnk", e2e.SYSTEM32 + "notepad.exe")
        app.start()
        shot = app.screenshot("first-look")
        ox, oy = app.origin()

        # The caption shows the program's icon before the title: its light face on the dark
        # picture behind it.
        icon = region(shot, ox, oy, 11, 11, 16, 16)
        self.assertGreater(max(sum(icon[i:i + 3]) for i in range(0, len(icon), 3)), 450)

        # The clock line ends inside its label (730, 608, 160 x 20) instead of being cut by it.
        label = region(shot, ox, oy, 730, 608, 160, 20)
        dark = [i // 3 % 160 for i in range(0, len(label), 3) if min(label[i:i + 3]) < 120]
        self.assertTrue(dark, "no clock line")
        self.assertLess(max(dark), 158, "the clock line reaches its label's edge")

        # A tap of a touch screen or a pen: the press comes with no move before it, while the
        # pointer rests elsewhere.
        app.move(450, 620)
        before = set(e2e.window_names())
        x, y = e2e.cell_centre(1)
        app.post(WM_LBUTTONDOWN, MK_LBUTTON, x | y << 16)
        app.post(WM_LBUTTONUP, 0, x | y << 16)
        opened = e2e.wait_for(lambda: set(e2e.window_names()) - before - {""}, timeout=40)
        self.assertTrue(opened, "a press without a move before it ran nothing")
        for name in opened:
            app.helper_run("close", name)
        self.assertTrue(e2e.wait_for(lambda: not (set(e2e.window_names()) & opened)))

        # A double click in the search box selects its whole text, shown highlighted (faintly:
        # the box is drawn at opacity 90).
        app.click(300, 127)
        plain = region(app.screenshot("search-caret"), ox, oy, 18, 115, 750, 24)
        subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "80", "1"], check=True)
        time.sleep(0.8)
        chosen = region(app.screenshot("search-selected"), ox, oy, 18, 115, 750, 24)
        changed = sum(1 for i in range(0, len(plain), 3)
                      if max(abs(plain[i + k] - chosen[i + k]) for k in range(3)) > 6)
        self.assertGreater(changed, 600)
        self.assertEqual(app.close(), 0)

    def test_minimise_hides_to_the_tray_and_a_left_click_brings_it_back_centred(self):
        app = self.launcher("tray")
        app.start()
        _, _, width, _ = app.client_rect()
        app.click(width - 65, 16)  # the minimise caption button
        self.assertEqual(e2e.wait_for(lambda: app.window_state() == (False, True)), True)
        app.post(TRAY_MESSAGE, 1, WM_LBUTTONDBLCLK)  # a double click does nothing
        time.sleep(1)
        self.assertEqual(app.window_state(), (False, True))
        app.post(TRAY_MESSAGE, 1, WM_LBUTTONUP)
        self.assertEqual(e2e.wait_for(lambda: app.window_state() == (True, False)), True)
        x, y, w, h = app.client_rect()
        self.assertLessEqual(abs(x - (1280 - w) // 2), 2)
        self.assertLessEqual(abs(y - (1024 - h) // 2), 2)
        app.screenshot("restored")
        self.assertEqual(app.close(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
