"""The launcher as a resident of the machine: a second start (from another folder too) brings
the running copy forward and ends without a window or a folder of its own, and two copies
started together end as one; the notification-area icon's right-click menu shows the window,
turns starting with Windows on and off in the user's Run key (the mark follows the registry)
and exits; the icon comes back when the notification area is made anew; hidden, the launcher
takes no processor time."""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

RUN_KEY = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"
SHOW, START_WITH_WINDOWS, EXIT = 1, 2, 3  # the tray menu's items
BOX = "提示："
# DLLs a running launcher loads at its first call into each: a second start loads none.
LATE_DLLS = {"comctl32.dll", "comdlg32.dll", "gdiplus.dll", "ole32.dll", "oleaut32.dll",
             "shell32.dll", "shlwapi.dll", "windowscodecs.dll", "wininet.dll", "winmm.dll"}


def run_value():
    """The launcher's value under the user's Run key, or None."""
    out = e2e.run_wine("reg", "query", RUN_KEY, "/v", "Tavo").stdout
    for line in out.splitlines():
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[0] == "Tavo":
            return parts[2].strip()
    return None


def set_run_value(text):
    if text is None:
        e2e.run_wine("reg", "delete", RUN_KEY, "/v", "Tavo", "/f")
    else:
        e2e.run_wine("reg", "add", RUN_KEY, "/v", "Tavo", "/d", text, "/f")


def tray_icon_spot():
    """Screen point of the first icon in Wine's notification area (top left of the screen)."""
    found = subprocess.run(["xdotool", "search", "--name", "Wine System Tray"],
                           capture_output=True, text=True).stdout.split()
    assert found, "no notification area"
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found[0]],
                         capture_output=True, text=True, check=True).stdout
    geometry = dict(line.split("=") for line in out.split())
    x, y, h = int(geometry["X"]), int(geometry["Y"]), int(geometry["HEIGHT"])
    return x + min(h, 24) // 2, y + h // 2


def processor_seconds(pid):
    """User + system time of a process as Linux counts it (Wine gives other processes' times
    as zero); the launcher's Wine process is the one the harness started."""
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / 100.0


def dark_pixels(png, x, y, w, h):
    """How many pixels of a screen part are dark (text, a mark)."""
    rgb = subprocess.run(["convert", str(png), "-crop", f"{w}x{h}+{x}+{y}", "+repage", "rgb:-"],
                         check=True, capture_output=True).stdout
    return sum(1 for i in range(0, len(rgb), 3) if max(rgb[i:i + 3]) < 110)


class ResidentTest(e2e.LauncherTestCase):
    def hide(self, app):
        _, _, width, _ = app.client_rect()
        app.click(width - 65, 16)  # the minimise caption button
        self.assertTrue(e2e.wait_for(lambda: app.window_state() == (False, True)))
        self.assertTrue(e2e.wait_for(lambda: self.tray(app) == 1, timeout=10))

    def tray(self, app):
        out = app.helper_run("tray", e2e.TITLE).stdout.strip()
        return int(out) if out else None

    def windows(self, app):
        return int(app.helper_run("count", e2e.TITLE).stdout.strip())

    def another_folder(self, name):
        folder = pathlib.Path(tempfile.mkdtemp(prefix=f"tavo-e2e-{name}-"))
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy2(e2e.os.environ["TAVO_EXE"], folder / "tavo.exe")
        return folder

    def start_copy(self, folder, dll_log=None):
        """Starts tavo.exe in the folder; with dll_log, Wine writes each DLL it loads there."""
        env = e2e.wine_env()
        stderr = subprocess.DEVNULL
        if dll_log is not None:
            env["WINEDEBUG"] = "-all,+loaddll"
            stderr = open(dll_log, "wb")
            self.addCleanup(stderr.close)
        process = subprocess.Popen(["wine", str(folder / "tavo.exe")], cwd=folder, env=env,
                                   stdout=subprocess.DEVNULL, stderr=stderr)
        self.addCleanup(lambda: process.poll() is None and (process.kill(), process.wait()))
        return process

    def tray_menu(self, app, label):
        """Right-clicks the notification-area icon; gives the screen point the menu opened at
        and a screenshot of it."""
        spot = tray_icon_spot()
        subprocess.run(["xdotool", "mousemove", str(spot[0]), str(spot[1])], check=True)
        time.sleep(0.4)
        subprocess.run(["xdotool", "click", "3"], check=True)
        time.sleep(1.2)
        return spot, app.screenshot(label)

    def choose(self, spot, item):
        """Clicks a menu item. (Under Wine without a window manager, closing the menu's window
        waits two seconds for a window-manager state that never comes; the item acts after.)"""
        x, y = e2e.menu_entry(spot, item)
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        time.sleep(0.4)
        subprocess.run(["xdotool", "click", "1"], check=True)
        time.sleep(1.0)

    def mark_shown(self, shot, spot):
        """Whether the start-with-Windows item carries its check mark (left of its text)."""
        x, y = spot[0] + 8, spot[1] + 8 + 22 + 3
        return dark_pixels(shot, x, y, 16, 16) > 6

    def test_a_second_start_brings_the_hidden_copy_forward_and_ends(self):
        app = self.launcher("one-copy")
        app.start()
        self.hide(app)
        other = self.another_folder("second")
        dll_log = other.parent / (other.name + "-dlls.txt")
        self.addCleanup(dll_log.unlink, True)
        second = self.start_copy(other, dll_log)
        self.assertEqual(second.wait(timeout=60), 0)
        # It loaded what any program with a window loads, none of what only a running
        # launcher needs.
        log = dll_log.read_text(errors="replace")
        loaded = re.findall(r'Loaded L"[^"]*\\\\([^"\\\\]+)"', log)
        self.assertIn("tavo.exe", loaded)
        self.assertEqual(sorted({d.lower() for d in loaded} & LATE_DLLS), [], loaded)
        # Shown, restored from the notification area, in front; the second made nothing.
        self.assertTrue(e2e.wait_for(lambda: app.window_state() == (True, False), timeout=10))
        app.screenshot("handed-over")
        self.assertEqual(app.helper_run("foreground").stdout.strip(), e2e.TITLE)
        self.assertEqual(self.tray(app), 0)
        self.assertEqual(self.windows(app), 1)
        self.assertEqual(sorted(p.name for p in other.iterdir()), ["tavo.exe"])
        # A start from the same folder while the window is shown changes nothing but the front.
        again = self.start_copy(app.run_dir)
        self.assertEqual(again.wait(timeout=60), 0)
        self.assertEqual(app.window_state(), (True, False))
        self.assertEqual(self.windows(app), 1)
        self.assertEqual(app.close(), 0)

    def test_two_copies_started_together_end_as_one(self):
        app = self.launcher("together")
        app.helper_run("state", "no such window")  # the Wine session is up before both start
        other = self.another_folder("together")
        copies = [self.start_copy(app.run_dir), self.start_copy(other)]
        ended = e2e.wait_for(lambda: [p for p in copies if p.poll() is not None], timeout=90)
        self.assertEqual(len(ended), 1, "both copies ended or none did")
        self.assertEqual(ended[0].returncode, 0)
        running = next(p for p in copies if p is not ended[0])
        self.assertTrue(e2e.wait_for(lambda: app.window_state() == (True, False), timeout=60))
        time.sleep(3)
        self.assertIsNone(running.poll())
        self.assertEqual(self.windows(app), 1)
        app.process = running
        self.assertEqual(app.close(), 0)

    def test_tray_menu_starts_with_windows_shows_and_exits(self):
        self.addCleanup(set_run_value, None)
        # An old copy in another folder left its value behind: the mark shows it as off.
        set_run_value('"C:\\old\\tavo.exe"')
        app = self.launcher("tray-menu")
        app.start()
        own = '"' + e2e.windows_path(app.run_dir / "tavo.exe") + '"'
        self.hide(app)

        spot, shot = self.tray_menu(app, "menu-old-value")
        self.assertFalse(self.mark_shown(shot, spot))
        self.choose(spot, START_WITH_WINDOWS)
        self.assertTrue(e2e.wait_for(lambda: (run_value() or "").lower() == own.lower(), 10),
                        run_value())

        spot, shot = self.tray_menu(app, "menu-on")
        self.assertTrue(self.mark_shown(shot, spot))
        self.choose(spot, START_WITH_WINDOWS)
        self.assertTrue(e2e.wait_for(lambda: run_value() is None, 10), run_value())
        self.assertEqual(app.window_state(), (False, True))  # the menu left the window hidden

        spot, shot = self.tray_menu(app, "menu-off")
        self.assertFalse(self.mark_shown(shot, spot))
        self.choose(spot, SHOW)
        self.assertTrue(e2e.wait_for(lambda: app.window_state() == (True, False), timeout=10))

        self.hide(app)
        spot, _ = self.tray_menu(app, "menu-exit")
        self.choose(spot, EXIT)
        self.assertEqual(app.process.wait(timeout=30), 0)

    def test_a_run_key_that_cannot_be_written_is_told_and_the_launcher_goes_on(self):
        set_run_value(None)
        app = self.launcher("run-key-locked")
        self.assertEqual(app.helper_run("runkey", "lock").returncode, 0)
        self.addCleanup(app.helper_run, "runkey", "unlock")
        app.start()
        self.hide(app)
        spot, _ = self.tray_menu(app, "menu-locked")
        self.choose(spot, START_WITH_WINDOWS)
        self.assertTrue(e2e.wait_for(lambda: BOX in e2e.window_names(), timeout=20))
        app.screenshot("run-key-told")
        self.assertIsNone(run_value())
        app.helper_run("close", BOX)
        self.assertTrue(e2e.wait_for(lambda: BOX not in e2e.window_names(), timeout=20))
        time.sleep(2)
        self.assertNotIn(BOX, e2e.window_names())  # told once
        # The launcher goes on: the icon still brings it back.
        spot, _ = self.tray_menu(app, "menu-after-locked")
        self.choose(spot, SHOW)
        self.assertTrue(e2e.wait_for(lambda: app.window_state() == (True, False), timeout=10))
        self.assertEqual(app.close(), 0)

    def test_the_icon_comes_back_with_a_new_notification_area(self):
        app = self.launcher("taskbar-created")
        app.start()
        self.hide(app)
        self.assertEqual(app.helper_run("untray", e2e.TITLE).returncode, 0)
        self.assertEqual(self.tray(app), 0)
        app.helper_run("broadcast", "TaskbarCreated")
        self.assertTrue(e2e.wait_for(lambda: self.tray(app) == 1, timeout=10))
        # A broadcast while the icon is there keeps it, and closing still removes it.
        app.helper_run("broadcast", "TaskbarCreated")
        time.sleep(1)
        self.assertEqual(self.tray(app), 1)
        self.assertEqual(app.close(), 0)

    def test_hidden_in_the_notification_area_it_takes_no_processor_time(self):
        # Today's fault was a drawing of the clock and processor lines every second, shown or
        # not: about 0.15 s of processor time in ten seconds. Hidden, nothing runs at all.
        app = self.launcher("hidden-cpu")
        app.start()
        self.hide(app)
        time.sleep(2)
        before = processor_seconds(app.process.pid)
        time.sleep(10)
        after = processor_seconds(app.process.pid)
        self.assertLess(after - before, 0.04)
        self.assertEqual(app.close(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
