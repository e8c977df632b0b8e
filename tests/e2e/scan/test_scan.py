"""The scan window as a user on a Chinese Windows meets it: a program group installed in English
shows its shortcuts under the Chinese names its desktop.ini gives them, and one added from the
scan window keeps that name."""
import os
import pathlib
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

GRID_SPACE = (400, 500)
GROUP = "Tavo probe group"
# String 2 of the fixture module is "工具".
DESKTOP_INI = ("[LocalizedFileNames]\r\n"
               "Tavo Tool.lnk=@%ProgramData%\\Microsoft\\Windows\\Start Menu\\Programs\\"
               + GROUP + "\\strings.dll,-2\r\n")


def screen_click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.4)
    subprocess.run(["xdotool", "click", "1"], check=True)
    time.sleep(0.8)


class ScanTest(e2e.LauncherTestCase):
    def make_group(self, app):
        """The program group in the prefix's common Start Menu, removed after the test."""
        group = (pathlib.Path(e2e.wine_env()["WINEPREFIX"]) / "drive_c" / "ProgramData" /
                 "Microsoft" / "Windows" / "Start Menu" / "Programs" / GROUP)
        group.mkdir(parents=True, exist_ok=True)
        self.addCleanup(shutil.rmtree, group, ignore_errors=True)
        shutil.copy(pathlib.Path(os.environ["TAVO_PE_FIXTURES"]) / "resources64.dll",
                    group / "strings.dll")
        app.make_shortcut(group / "Tavo Tool.lnk", e2e.SYSTEM32 + "winver.exe")
        # The shell writes desktop.ini in UTF-16 with a byte-order mark.
        (group / "desktop.ini").write_bytes(b"\xff\xfe" + DESKTOP_INI.encode("utf-16-le"))
        return group

    def test_a_shortcut_is_offered_and_added_under_the_name_explorer_shows(self):
        app = self.launcher("scan-names")
        self.make_group(app)
        common = app.run_dir / "常用"
        common.mkdir()
        app.start()
        app.click(*GRID_SPACE, button=3)
        app.click(*e2e.menu_entry(GRID_SPACE, 5))
        self.assertTrue(e2e.wait_for(lambda: "扫描文件" in e2e.window_names(), timeout=20))
        app.screenshot("scanning")
        time.sleep(5)  # the scan, then the icons
        app.screenshot("scan-names")
        r = app.helper_run("rect", "扫描文件")
        sx, sy, _, _ = (int(v) for v in r.stdout.split())
        screen_click(sx + 60, sy + 86)  # the first (and only) program offered
        added = common / "工具.lnk"
        self.assertTrue(e2e.wait_for(added.exists, timeout=20),
                        sorted(p.name for p in common.iterdir()))
        self.assertEqual(app.helper_run("target", e2e.windows_path(added)).stdout.strip().lower(),
                         "c:\\windows\\system32\\winver.exe")
        self.assertEqual(app.close(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
