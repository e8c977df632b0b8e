"""The ways entries come in, as a user meets them: the program dialog adding and renaming (and
refusing), files dropped from another program, manual add and the background picture through
the system's open-file dialogs driven by the keyboard, and the scan window."""
import os
import pathlib
import subprocess
import sys
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

DIALOG = "添加程序："
BOX = "提示："
DIALOG_AT = (760, 450)  # the dialog's place on the screen
NAME_BOX, PATH_BOX = (84 + 140, 40 + 12), (84 + 140, 80 + 12)
OK, CANCEL = (83 + 50, 120 + 14), (273 + 50, 120 + 14)
GRID_SPACE = (400, 500)
PICK = "#c81e96"  # a colour no sky picture has


def screen_click(x, y, button=1):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.4)
    subprocess.run(["xdotool", "click", str(button)], check=True)
    time.sleep(0.8)


def region(png, x, y, w, h):
    """The pixels of a part of a screenshot, as raw RGB bytes."""
    return subprocess.run(["convert", str(png), "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                           "rgb:-"], check=True, capture_output=True).stdout


def differing(a, b):
    """How many pixels of two equal-sized regions differ clearly."""
    return sum(1 for i in range(0, len(a), 3)
               if max(abs(a[i + k] - b[i + k]) for k in range(3)) > 24)


class WaysInTest(e2e.LauncherTestCase):
    # -- the program dialog ----------------------------------------------------------------
    def dialog_click(self, point):
        screen_click(DIALOG_AT[0] + point[0], DIALOG_AT[1] + point[1])

    def open_dialog(self, app, pointer, position):
        app.click(*pointer, button=3)
        app.click(*e2e.menu_entry(pointer, position))
        self.assertTrue(e2e.wait_for(lambda: DIALOG in e2e.window_names(), timeout=20),
                        "the program dialog did not open")
        time.sleep(0.5)  # the fade-in

    def type_into(self, app, point, text):
        self.dialog_click(point)
        app.key("ctrl+a")
        app.type_text(text)

    def expect_message_box(self, app, label):
        self.assertTrue(e2e.wait_for(lambda: BOX in e2e.window_names(), timeout=20),
                        "no message box")
        app.screenshot(label)
        app.key("Return")
        self.assertTrue(e2e.wait_for(lambda: BOX not in e2e.window_names(), timeout=20))

    def cell_shot(self, app, label, index):
        shot = app.screenshot(label)
        ox, oy = app.origin()
        x, y = e2e.cell_centre(index)
        return region(shot, ox + x - 40, oy + y - 40, 80, 44)  # the icon's part of the cell

    def test_dialog_adds_and_refuses_empty_or_missing_input(self):
        app = self.launcher("dialog-add")
        app.start()
        empty_cell = self.cell_shot(app, "before", 1)
        self.open_dialog(app, GRID_SPACE, 1)
        app.screenshot("dialog-open")
        app.click(*GRID_SPACE, button=3)  # a second opening brings the open dialog forward
        app.click(*e2e.menu_entry(GRID_SPACE, 1))
        time.sleep(1)
        self.assertEqual(e2e.window_names().count(DIALOG), 1)

        self.dialog_click(OK)
        self.expect_message_box(app, "nothing-typed")
        self.assertIn(DIALOG, e2e.window_names())
        self.type_into(app, NAME_BOX, "Notes")
        self.type_into(app, PATH_BOX, e2e.SYSTEM32 + "missing.exe")
        self.dialog_click(OK)
        self.expect_message_box(app, "no-such-path")
        self.assertIn(DIALOG, e2e.window_names())
        self.assertFalse(any((app.run_dir / "常用").iterdir()))

        self.type_into(app, PATH_BOX, e2e.SYSTEM32 + "notepad.exe")
        self.dialog_click(OK)
        self.assertTrue(e2e.wait_for(lambda: DIALOG not in e2e.window_names(), timeout=20))
        shortcut = app.run_dir / "常用" / "Notes.lnk"
        self.assertTrue(shortcut.exists())
        target = app.helper_run("target", e2e.windows_path(shortcut)).stdout.strip()
        self.assertEqual(target.lower(), (e2e.SYSTEM32 + "notepad.exe").lower())
        self.assertGreater(differing(empty_cell, self.cell_shot(app, "added", 1)), 50)
        self.assertEqual(app.close(), 0)

    def test_rename_moves_the_file_keeps_the_icon_and_refuses_another_entrys_name(self):
        app = self.launcher("dialog-rename")
        common = app.run_dir / "常用"
        common.mkdir()
        app.make_shortcut(common / "Notepad.lnk", e2e.SYSTEM32 + "notepad.exe")
        app.make_shortcut(common / "Other.lnk", "C:\\windows\\win.ini")
        app.start()
        icon = self.cell_shot(app, "before", 1)

        self.open_dialog(app, e2e.cell_centre(1), 3)
        app.screenshot("prefilled")
        self.type_into(app, NAME_BOX, "Editor")
        self.dialog_click(OK)
        self.assertTrue(e2e.wait_for(lambda: DIALOG not in e2e.window_names(), timeout=20))
        self.assertEqual(sorted(p.name for p in common.iterdir()), ["Editor.lnk", "Other.lnk"])
        self.assertEqual(app.helper_run("target", e2e.windows_path(common / "Editor.lnk"))
                         .stdout.strip().lower(), (e2e.SYSTEM32 + "notepad.exe").lower())
        self.assertLess(differing(icon, self.cell_shot(app, "renamed", 1)), 20)

        self.open_dialog(app, e2e.cell_centre(2), 3)
        self.type_into(app, NAME_BOX, "Editor")
        self.dialog_click(OK)
        self.expect_message_box(app, "name-taken")
        self.assertIn(DIALOG, e2e.window_names())
        self.dialog_click(CANCEL)
        self.assertTrue(e2e.wait_for(lambda: DIALOG not in e2e.window_names(), timeout=20))
        self.assertEqual(sorted(p.name for p in common.iterdir()), ["Editor.lnk", "Other.lnk"])
        self.assertEqual(app.close(), 0)

    # -- a drop from another program -------------------------------------------------------
    def test_files_dropped_from_another_program_become_entries(self):
        app = self.launcher("drop")
        programs = app.run_dir / "programs"
        programs.mkdir()
        for name in ("one.exe", "two.exe"):
            (programs / name).write_bytes(b"MZ")
        app.start()
        # The dialog open in add mode while the files come: its boxes take the last one's
        # suggested name and path, so confirming it at once adds that program again (in place).
        self.open_dialog(app, GRID_SPACE, 1)
        ox, oy = app.origin()
        drop = subprocess.run(["wine", os.environ["TAVO_E2E_DROP"], str(ox + 400), str(oy + 300),
                               e2e.windows_path(programs / "one.exe"),
                               e2e.windows_path(programs / "two.exe")],
                              env=e2e.wine_env(), capture_output=True, text=True, timeout=120)
        self.assertEqual(drop.returncode, 0, drop)
        common = app.run_dir / "常用"
        self.assertTrue(e2e.wait_for(lambda: sorted(p.name for p in common.iterdir())
                                     == ["one.lnk", "two.lnk"], timeout=30))
        app.screenshot("dropped")
        self.dialog_click(OK)
        self.assertTrue(e2e.wait_for(lambda: DIALOG not in e2e.window_names(), timeout=20))
        self.assertEqual(sorted(p.name for p in common.iterdir()), ["one.lnk", "two.lnk"])
        self.assertEqual(app.close(), 0)

    # -- the open-file dialogs -------------------------------------------------------------
    def choose_in_file_dialog(self, app, title, path):
        self.assertTrue(e2e.wait_for(lambda: title in e2e.window_names(), timeout=30),
                        f"no dialog {title}")
        time.sleep(1)
        app.type_text(path)
        app.key("Return")
        self.assertTrue(e2e.wait_for(lambda: title not in e2e.window_names(), timeout=30))

    def test_manual_add_takes_the_typed_file(self):
        app = self.launcher("manual-add")
        app.start()
        app.click(*GRID_SPACE, button=3)
        app.click(*e2e.menu_entry(GRID_SPACE, 2))
        self.choose_in_file_dialog(app, "添加应用", e2e.SYSTEM32 + "notepad.exe")
        shortcut = app.run_dir / "常用" / "notepad.lnk"
        self.assertTrue(e2e.wait_for(shortcut.exists, timeout=20))
        app.screenshot("manual-added")
        self.assertEqual(app.close(), 0)

    def centre_pixel(self, app, label):
        x, y, w, h = app.client_rect()
        return e2e.pixel(app.screenshot(label), x + w // 2, y + h // 2)

    def test_background_shows_at_once_survives_a_restart_and_refuses_other_files(self):
        app = self.launcher("background")
        pictures = app.run_dir / "pictures"
        pictures.mkdir()
        e2e.make_picture(pictures / "sky.png", PICK)
        (pictures / "fake.png").write_bytes(b"MZ this is not a picture")
        app.start()
        before = self.centre_pixel(app, "before")

        app.click(*GRID_SPACE, button=3)
        app.click(*e2e.menu_entry(GRID_SPACE, 4))
        self.choose_in_file_dialog(app, "打开文件", e2e.windows_path(pictures / "fake.png"))
        self.expect_message_box(app, "not-a-picture")
        self.assertTrue(e2e.close_to(self.centre_pixel(app, "refused"), before))
        self.assertFalse((app.run_dir / "PEIZvs1.3.ini").exists())

        app.click(*GRID_SPACE, button=3)
        app.click(*e2e.menu_entry(GRID_SPACE, 4))
        self.choose_in_file_dialog(app, "打开文件", e2e.windows_path(pictures / "sky.png"))
        time.sleep(1)
        self.assertTrue(e2e.close_to(self.centre_pixel(app, "changed"), (0xC8, 0x1E, 0x96), 6))
        settings = (app.run_dir / "PEIZvs1.3.ini").read_bytes()
        self.assertEqual(settings, b"[Tavo]\r\nLuJing=" +
                         e2e.gbk(e2e.windows_path(pictures / "sky.png")) + b"\r\n")
        self.assertEqual(app.close(), 0)

        app.start()
        self.assertTrue(e2e.close_to(self.centre_pixel(app, "restarted"), (0xC8, 0x1E, 0x96), 6))
        self.assertEqual(app.close(), 0)

    def test_a_stored_file_that_is_not_a_picture_starts_with_the_built_in_background(self):
        app = self.launcher("stored-non-picture")
        (app.run_dir / "tool.png").write_bytes(b"MZ not a picture")
        stored = e2e.gbk(e2e.windows_path(app.run_dir / "tool.png"))
        app.write_settings(b"[Tavo]\r\nLuJing=" + stored + b"\r\n")
        app.start()
        default = e2e.REPO / "assets" / "generated" / "default_background.jpg"
        self.assertTrue(e2e.close_to(self.centre_pixel(app, "default"), e2e.pixel(default, 450, 317)))
        self.assertEqual(app.close(), 0)

    # -- the scan window -------------------------------------------------------------------
    def test_the_scan_offers_what_no_category_holds_and_adds_a_clicked_program(self):
        app = self.launcher("scan")
        public_desktop = (pathlib.Path(e2e.wine_env()["WINEPREFIX"]) / "drive_c" / "users" /
                          "Public" / "Desktop")
        probes = [public_desktop / "Tavo probe held.lnk", public_desktop / "Tavo probe.lnk"]
        for probe in probes:
            self.addCleanup(probe.unlink, missing_ok=True)
        app.make_shortcut(probes[0], e2e.SYSTEM32 + "notepad.exe")
        app.make_shortcut(probes[1], "C:\\windows\\regedit.exe")
        common = app.run_dir / "常用"
        common.mkdir()
        app.make_shortcut(common / "mine.lnk", e2e.SYSTEM32 + "notepad.exe")
        app.start()
        for _ in range(2):  # the second click brings the open window to the front
            app.click(*GRID_SPACE, button=3)
            app.click(*e2e.menu_entry(GRID_SPACE, 5))
        self.assertTrue(e2e.wait_for(lambda: "扫描文件" in e2e.window_names(), timeout=20))
        self.assertEqual(e2e.window_names().count("扫描文件"), 1)
        time.sleep(5)  # the scan, then the icons
        app.screenshot("scan-list")
        r = app.helper_run("rect", "扫描文件")
        sx, sy, _, _ = (int(v) for v in r.stdout.split())
        screen_click(sx + 60, sy + 86)  # the first (and only) program offered
        self.assertTrue(e2e.wait_for(lambda: (common / "Tavo probe.lnk").exists(), timeout=20))
        self.assertEqual(app.helper_run("target", e2e.windows_path(common / "Tavo probe.lnk"))
                         .stdout.strip().lower(), "c:\\windows\\regedit.exe")
        self.assertEqual(sorted(p.name for p in common.iterdir()), ["Tavo probe.lnk", "mine.lnk"])
        app.screenshot("scan-added")
        self.assertEqual(app.close(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
