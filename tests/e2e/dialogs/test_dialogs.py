"""The program dialog as a user meets it while the main window stays usable: a right click or a
drop while it is open changes neither its mode nor its entry; a name that cannot be a shortcut
in the category folder is refused with a message and nothing is written; the message box for a
long name stays on the screen."""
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
DIALOG_AT = (760, 450)
NAME_BOX, PATH_BOX = (84 + 140, 40 + 12), (84 + 140, 80 + 12)
OK = (83 + 50, 120 + 14)
GRID_SPACE = (400, 500)
NOTEPAD = e2e.SYSTEM32 + "notepad.exe"
REGEDIT = "C:\\windows\\regedit.exe"
SCREEN = (1280, 1024)  # the Xvfb screen of scripts/with-display.sh


class DialogsTest(e2e.LauncherTestCase):
    def dialog_click(self, point):
        subprocess.run(["xdotool", "mousemove", str(DIALOG_AT[0] + point[0]),
                        str(DIALOG_AT[1] + point[1])], check=True)
        time.sleep(0.4)
        subprocess.run(["xdotool", "click", "1"], check=True)
        time.sleep(0.8)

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

    def right_click_and_dismiss(self, app, point):
        app.click(*point, button=3)
        app.key("Escape")

    def target(self, app, shortcut):
        return app.helper_run("target", e2e.windows_path(shortcut)).stdout.strip().lower()

    def confirm_and_wait_closed(self):
        self.dialog_click(OK)
        self.assertTrue(e2e.wait_for(lambda: DIALOG not in e2e.window_names(), timeout=20),
                        "the dialog stayed open")

    def refused(self, app, label):
        """Confirms, expects a message box, answers it; the dialog must still be open."""
        self.dialog_click(OK)
        self.assertTrue(e2e.wait_for(lambda: BOX in e2e.window_names(), timeout=20),
                        "no message box")
        app.screenshot(label)
        box = app.helper_run("rect", BOX)
        app.key("Return")
        self.assertTrue(e2e.wait_for(lambda: BOX not in e2e.window_names(), timeout=20))
        self.assertIn(DIALOG, e2e.window_names())
        return tuple(int(v) for v in box.stdout.split())

    def test_a_right_click_while_an_add_dialog_is_open_keeps_it_an_add(self):
        app = self.launcher("dialog-add-kept")
        common = app.run_dir / "常用"
        common.mkdir()
        app.make_shortcut(common / "Notepad.lnk", NOTEPAD)
        app.start()
        self.open_dialog(app, GRID_SPACE, 1)
        self.right_click_and_dismiss(app, e2e.cell_centre(1))
        self.type_into(app, NAME_BOX, "Mine")
        self.type_into(app, PATH_BOX, REGEDIT)
        self.confirm_and_wait_closed()
        app.screenshot("added")
        self.assertEqual(sorted(p.name for p in common.iterdir()), ["Mine.lnk", "Notepad.lnk"])
        self.assertEqual(self.target(app, common / "Notepad.lnk"), NOTEPAD.lower())
        self.assertEqual(self.target(app, common / "Mine.lnk"), REGEDIT.lower())
        self.assertEqual(app.close(), 0)

    def test_a_rename_dialog_keeps_its_entry_through_a_drop_and_a_right_click(self):
        app = self.launcher("dialog-rename-kept")
        common = app.run_dir / "常用"
        common.mkdir()
        app.make_shortcut(common / "Notepad.lnk", NOTEPAD)
        programs = app.run_dir / "programs"
        programs.mkdir()
        (programs / "one.exe").write_bytes(b"MZ")
        app.start()
        self.open_dialog(app, e2e.cell_centre(1), 3)
        ox, oy = app.origin()
        drop = subprocess.run(["wine", os.environ["TAVO_E2E_DROP"], str(ox + 400), str(oy + 300),
                               e2e.windows_path(programs / "one.exe")],
                              env=e2e.wine_env(), capture_output=True, text=True, timeout=120)
        self.assertEqual(drop.returncode, 0, drop)
        self.assertTrue(e2e.wait_for(lambda: (common / "one.lnk").exists(), timeout=30))
        self.right_click_and_dismiss(app, GRID_SPACE)
        app.screenshot("rename-after-drop")
        self.type_into(app, NAME_BOX, "Editor")  # the path box still holds the entry's target
        self.confirm_and_wait_closed()
        self.assertEqual(sorted(p.name for p in common.iterdir()), ["Editor.lnk", "one.lnk"])
        self.assertEqual(self.target(app, common / "Editor.lnk"), NOTEPAD.lower())
        self.assertEqual(app.close(), 0)

    def test_names_that_are_no_file_in_the_folder_are_refused_on_screen(self):
        app = self.launcher("dialog-names")
        common = app.run_dir / "常用"
        outside = app.run_dir.parent / "evil.lnk"  # two folders above the category folder
        self.assertFalse(outside.exists())
        app.start()
        self.open_dialog(app, GRID_SPACE, 1)
        self.type_into(app, PATH_BOX, NOTEPAD)
        for label, name in (("escape", "..\\..\\evil"), ("stream", "notes:evil"),
                            ("device", "con")):
            self.type_into(app, NAME_BOX, name)
            self.refused(app, label)
        self.assertFalse(outside.exists())
        self.assertEqual(list(common.iterdir()), [])

        # A 300-character name: the box wraps its text and stays inside the screen.
        self.type_into(app, NAME_BOX, "n" * 300)
        x, y, w, h = self.refused(app, "long-name")
        self.assertGreaterEqual(x, 0)
        self.assertGreaterEqual(y, 0)
        self.assertLessEqual(x + w, SCREEN[0])
        self.assertLessEqual(y + h, SCREEN[1])
        self.assertGreater(w, 320)  # grown for the text as far as the screen allows
        self.assertEqual(list(common.iterdir()), [])

        self.type_into(app, NAME_BOX, "Notes")
        self.confirm_and_wait_closed()
        self.assertEqual([p.name for p in common.iterdir()], ["Notes.lnk"])
        self.assertEqual(app.close(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
