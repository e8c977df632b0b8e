"""The keyboard as a user meets it: typing filters the grid (captions, their pinyin and initials,
targets), Enter runs the first match or the keyboard's selection, Escape clears and then hides,
Ctrl+2 switches categories, and the global hot key brings the launcher back from the
notification area; a hot key that another program holds is told once and nothing more."""
import os
import pathlib
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

EMPTY_GRID_SPOT = (800, 580)  # inside the grid, below its few cells
NOTEPAD, REGEDIT = "记事本", "注册表"
DIALOG, BOX = "添加程序：", "提示："
NAME_BOX, DIALOG_OK = (84 + 140, 40 + 12), (83 + 50, 120 + 14)  # in the program dialog
TRAY_MESSAGE, WM_LBUTTONUP = 0x8000 + 0x54, 0x0202  # the launcher's notification message


class KeysTest(e2e.LauncherTestCase):
    def entries(self, app):
        common = app.run_dir / "常用"
        common.mkdir()
        app.make_shortcut(common / "微信.lnk", "C:\\windows\\regedit.exe")
        app.make_shortcut(common / "记事本.lnk", e2e.SYSTEM32 + "notepad.exe")
        app.make_shortcut(common / "音乐播放器.lnk", "C:\\windows\\win.ini")
        app.make_shortcut(common / "网易云音乐.lnk", e2e.SYSTEM32 + "winver.exe")

    def focus(self, app):
        app.click(*EMPTY_GRID_SPOT)

    def run_with_enter(self, app, label, key="Return"):
        """Presses Enter; gives the names of the windows it opened, which are then closed."""
        before = set(e2e.window_names())
        app.key(key)
        opened = e2e.wait_for(lambda: set(e2e.window_names()) - before - {""}, timeout=40)
        app.screenshot(label)
        for name in opened:
            app.helper_run("close", name)
        e2e.wait_for(lambda: not (set(e2e.window_names()) & opened), timeout=20)
        return opened

    def assert_opened(self, opened, wanted, unwanted=()):
        self.assertTrue(opened, "nothing was started")
        joined = " | ".join(opened)
        self.assertIn(wanted, joined)
        for name in unwanted:
            self.assertNotIn(name, joined)

    def test_typing_filters_and_enter_runs_the_first_match(self):
        app = self.launcher("keys-typing")
        self.entries(app)
        app.start()
        app.screenshot("start")

        # Initials: the prompt gives way to the first letter, and 微信 is the only match.
        self.focus(app)
        app.type_text("wx")
        app.screenshot("typed-wx")
        self.assert_opened(self.run_with_enter(app, "ran-wx"), REGEDIT, [NOTEPAD])

        # Escape empties the box and shows the whole category; the pinyin then finds 记事本.
        self.focus(app)
        app.key("Escape")
        app.screenshot("escape-cleared")
        app.type_text("jishiben")
        app.screenshot("typed-jishiben")
        self.assert_opened(self.run_with_enter(app, "ran-jishiben"), NOTEPAD, ["win.ini"])

        # The whole pinyin of the caption.
        self.focus(app)
        app.key("Escape")
        app.type_text("weixin")
        self.assert_opened(self.run_with_enter(app, "ran-weixin"), REGEDIT, [NOTEPAD])

        # "yinyue": 音乐播放器 by its pinyin first, 网易云音乐 by a part of it second. Tab moves
        # into the grid (selecting the first cell), Right to the second, Enter runs that one.
        self.focus(app)
        app.key("Escape")
        app.type_text("yinyue")
        app.key("Tab")
        app.key("Right")
        app.screenshot("selected-second")
        opened = self.run_with_enter(app, "ran-selected")
        self.assertTrue(opened)
        self.assertNotIn(NOTEPAD, " | ".join(opened))  # not the first match's win.ini

        # The first Escape clears, the second hides the window to the notification area.
        self.focus(app)
        app.key("Escape")
        app.key("Escape")
        self.assertTrue(e2e.wait_for(lambda: app.window_state() == (False, True), timeout=10),
                        app.window_state())
        app.screenshot("hidden")
        app.post(TRAY_MESSAGE, 1, WM_LBUTTONUP)  # back from the notification area
        self.assertTrue(e2e.wait_for(lambda: app.window_state() == (True, False), timeout=10))

        # The caption's own characters, typed (last: xdotool types them by remapping a key,
        # which can leave a stray character behind for the next text).
        self.focus(app)
        app.type_text("播放")
        app.screenshot("typed-characters")
        self.assert_opened(self.run_with_enter(app, "ran-characters"), "win.ini", [REGEDIT])

        self.assertEqual(app.close(), 0)

    def test_a_long_paste_keeps_the_first_1024_characters_and_the_window_answers(self):
        app = self.launcher("keys-long-paste")
        self.entries(app)
        app.start()
        # "w" typed, then "x" and 1,022 apostrophes (syllable marks, which matching passes over)
        # pasted fill the box; the 98,977 letters after them are refused, so 微信 still matches
        # its initials. Kept, they would match nothing, and over a big category each keystroke
        # took seconds.
        self.assertEqual(
            app.helper_run("clipboard", "x", "1", "'", "1022", "z", "98977").returncode, 0)
        self.focus(app)
        app.type_text("w")
        started = time.monotonic()
        app.key("ctrl+v")
        app.screenshot("pasted")
        self.assert_opened(self.run_with_enter(app, "ran-pasted"), REGEDIT, [NOTEPAD])
        self.assertLess(time.monotonic() - started, 60)
        self.assertEqual(app.close(), 0)

    def test_f2_renames_and_delete_removes_the_chosen_entry_after_asking(self):
        app = self.launcher("keys-edit")
        self.entries(app)
        common = app.run_dir / "常用"
        app.start()

        # F2 on the first match of "jsb" opens the rename dialog for 记事本.
        self.focus(app)
        app.type_text("jsb")
        app.key("F2")
        self.assertTrue(e2e.wait_for(lambda: DIALOG in e2e.window_names(), timeout=20))
        time.sleep(0.5)
        app.screenshot("f2-rename")
        dx, dy, _, _ = window_rect(app, DIALOG)
        click_at(dx + NAME_BOX[0], dy + NAME_BOX[1])
        app.key("ctrl+a")
        app.type_text("Editor")
        click_at(dx + DIALOG_OK[0], dy + DIALOG_OK[1])
        self.assertTrue(e2e.wait_for(lambda: DIALOG not in e2e.window_names(), timeout=20))
        self.assertTrue(e2e.wait_for(lambda: (common / "Editor.lnk").exists(), timeout=10))
        self.assertFalse((common / "记事本.lnk").exists())

        # Delete on the selection asks first: "否" (the default, Enter) keeps the entry, "是"
        # removes it and nothing else.
        self.focus(app)
        app.key("Escape")
        app.type_text("wx")
        app.key("Tab")
        app.key("Delete")
        self.assertTrue(e2e.wait_for(lambda: BOX in e2e.window_names(), timeout=20))
        app.screenshot("delete-asks")
        app.key("Return")
        self.assertTrue(e2e.wait_for(lambda: BOX not in e2e.window_names(), timeout=20))
        self.assertTrue((common / "微信.lnk").exists())
        self.focus(app)  # the grid keeps the keyboard and its selection
        app.key("Delete")
        self.assertTrue(e2e.wait_for(lambda: BOX in e2e.window_names(), timeout=20))
        bx, by, bw, bh = window_rect(app, BOX)
        click_at(bx + bw - 2 * 75 - 8 + 35, by + bh - 35 + 13)  # "是", second from the right
        self.assertTrue(e2e.wait_for(lambda: not (common / "微信.lnk").exists(), timeout=20))
        app.screenshot("deleted")
        self.assertEqual(sorted(p.name for p in common.iterdir()),
                         ["Editor.lnk", "网易云音乐.lnk", "音乐播放器.lnk"])
        self.assertEqual(app.close(), 0)

    def test_ctrl_digit_switches_category(self):
        app = self.launcher("keys-category")
        games = app.run_dir / "游戏"
        games.mkdir()
        app.make_shortcut(games / "扫雷.lnk", e2e.SYSTEM32 + "winemine.exe")
        app.start()
        self.focus(app)
        app.key("ctrl+2")
        app.screenshot("ctrl-2")
        app.type_text("saolei")
        opened = self.run_with_enter(app, "ran-saolei")
        self.assertTrue(opened, "the entry of category 2 did not run")
        self.assertEqual(app.close(), 0)

    def test_hot_key_brings_the_window_back_from_the_tray_and_hides_it(self):
        app = self.launcher("keys-hotkey")
        app.start()
        self.focus(app)
        app.key("Escape")  # nothing to clear: hides to the notification area
        self.assertTrue(e2e.wait_for(lambda: app.window_state() == (False, True), timeout=10))

        # Under Wine a hot key reaches its program while some Wine window has the focus.
        notepad = subprocess.Popen(["wine", "notepad"], env=e2e.wine_env(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(end_process, notepad)
        self.assertTrue(e2e.wait_for(lambda: any(NOTEPAD in n for n in e2e.window_names()),
                                     timeout=60))
        focus_window_named(NOTEPAD)
        subprocess.run(["xdotool", "key", "alt+space"], check=True)
        self.assertTrue(e2e.wait_for(lambda: app.window_state() == (True, False), timeout=15),
                        app.window_state())
        time.sleep(1)
        app.screenshot("summoned")
        x, y, w, h = app.client_rect()
        screen_w, screen_h = screen_size()
        self.assertTrue(e2e.close_to((x, y), ((screen_w - w) // 2, (screen_h - h) // 2), 40),
                        (x, y, w, h))

        # Pressed again while the launcher is active, it hides it again.
        subprocess.run(["xdotool", "key", "alt+space"], check=True)
        self.assertTrue(e2e.wait_for(lambda: app.window_state() == (False, True), timeout=15),
                        app.window_state())
        app.helper_run("close", next(n for n in e2e.window_names() if NOTEPAD in n))
        self.assertEqual(app.close(), 0)

    def test_a_hot_key_another_program_holds_is_told_once_and_the_launcher_works_on(self):
        holder = subprocess.Popen(["wine", os.environ["TAVO_E2E_HOTKEY_HOLDER"]],
                                  env=e2e.wine_env(), stdout=subprocess.PIPE, text=True)
        self.addCleanup(end_process, holder)
        self.assertEqual(holder.stdout.readline().strip(), "held")
        app = self.launcher("keys-taken")
        self.entries(app)
        app.start()
        box = e2e.wait_for(lambda: [n for n in e2e.window_names() if n.startswith("提示")],
                           timeout=30)
        self.assertTrue(box, "no message about the taken hot key")
        app.screenshot("hot-key-taken")
        app.helper_run("close", box[0])
        self.assertTrue(e2e.wait_for(
            lambda: not [n for n in e2e.window_names() if n.startswith("提示")], timeout=20))
        self.focus(app)
        app.type_text("jsb")
        self.assert_opened(self.run_with_enter(app, "taken-still-runs"), NOTEPAD)
        self.assertEqual(app.close(), 0)


def focus_window_named(part):
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", part],
                         capture_output=True, text=True).stdout.split()
    assert ids, part
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[0]], check=False)
    time.sleep(1)


def end_process(process):
    process.kill()
    process.wait()
    if process.stdout:
        process.stdout.close()


def window_rect(app, title):
    r = app.helper_run("rect", title)
    assert r.returncode == 0, title
    return tuple(int(v) for v in r.stdout.split())


def click_at(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.4)
    subprocess.run(["xdotool", "click", "1"], check=True)
    time.sleep(0.8)


def screen_size():
    out = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True,
                         check=True).stdout.split()
    return int(out[0]), int(out[1])


if __name__ == "__main__":
    import unittest
    unittest.main()
