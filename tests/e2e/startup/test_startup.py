"""Start-up of tavo.exe: the background picture it chooses, the settings it leaves alone, a
clean exit with code 0 on a close request, and the pictures kept for the next start's first
frame, which change nothing a user sees."""
import pathlib
import subprocess
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

DEFAULT_BACKGROUND = e2e.REPO / "assets" / "generated" / "default_background.jpg"
PICK = "#c81e96"  # a colour no sky picture has


def picture_centre(path):
    return e2e.pixel(path, 450, 317)


class StartupTest(e2e.LauncherTestCase):
    def client_centre(self, app, label):
        app.start()
        x, y, w, h = app.client_rect()
        self.assertGreater(w, 800)
        shot = app.screenshot(label)
        return e2e.pixel(shot, x + w // 2, y + h // 2)

    def assert_closes_cleanly(self, app):
        self.assertEqual(app.close(), 0)

    def test_without_settings_shows_default_background_and_writes_nothing(self):
        app = self.launcher("no-settings")
        centre = self.client_centre(app, "default")
        self.assertTrue(e2e.close_to(centre, picture_centre(DEFAULT_BACKGROUND)), centre)
        self.assert_closes_cleanly(app)
        self.assertFalse((app.run_dir / "PEIZvs1.3.ini").exists())

    def test_settings_naming_a_picture_show_it(self):
        app = self.launcher("chosen-picture")
        folder = app.run_dir / "背景 图片"
        folder.mkdir()
        e2e.make_picture(folder / "天空.png", PICK)
        app.write_settings(b"[Tavo]\r\nLuJing=" + e2e.gbk(e2e.windows_path(folder / "天空.png")) + b"\r\n")
        centre = self.client_centre(app, "chosen")
        self.assertTrue(e2e.close_to(centre, (0xC8, 0x1E, 0x96), 6), centre)
        self.assert_closes_cleanly(app)

    def test_settings_naming_an_empty_file_fall_back_to_default(self):
        app = self.launcher("empty-picture")
        (app.run_dir / "empty.png").write_bytes(b"")
        settings = b"[Tavo]\r\nLuJing=" + e2e.gbk(e2e.windows_path(app.run_dir / "empty.png")) + b"\r\n"
        app.write_settings(settings)
        centre = self.client_centre(app, "empty")
        self.assertTrue(e2e.close_to(centre, picture_centre(DEFAULT_BACKGROUND)), centre)
        self.assert_closes_cleanly(app)
        self.assertEqual((app.run_dir / "PEIZvs1.3.ini").read_bytes(), settings)


    def window_without_status(self, app, label):
        """The window's screenshot without its lowest 40 pixels, where the time and the
        processor usage change from one start to the next."""
        x, y, w, h = app.client_rect()
        shot = app.screenshot(label)
        out = shot.with_name(f"{shot.stem}-window.png")
        subprocess.run(["convert", str(shot), "-crop", f"{w}x{h - 40}+{x}+{y}", "+repage",
                        str(out)], check=True)
        return out

    def assert_same_picture(self, a, b):
        r = subprocess.run(["compare", "-metric", "AE", str(a), str(b), "null:"],
                           capture_output=True, text=True)
        self.assertEqual(r.stderr.split()[0], "0", (a, b, r.stderr))

    def test_kept_start_pictures_show_the_same_window_and_a_damaged_file_is_rebuilt(self):
        app = self.launcher("start-pictures")
        folder = app.run_dir / "常用"
        folder.mkdir()
        for k in range(12):
            app.make_shortcut(folder / f"记事本 {k}.lnk", "C:\\windows\\notepad.exe")
        kept = app.run_dir / "TavoStart.cache"

        app.start()
        drawn = self.window_without_status(app, "drawn")
        self.assert_closes_cleanly(app)
        self.assertTrue(kept.exists())
        self.assertEqual(kept.read_bytes()[:8], b"TavoStr\x1a")

        # The first start's first frame came before its icons; the second's has them, and keeps
        # them. The third finds all it draws in the file and leaves the file as it is.
        app.start()
        self.assert_same_picture(drawn, self.window_without_status(app, "kept"))
        self.assert_closes_cleanly(app)
        written = kept.stat().st_mtime_ns
        app.start()
        self.assert_same_picture(drawn, self.window_without_status(app, "kept again"))
        self.assert_closes_cleanly(app)
        self.assertEqual(kept.stat().st_mtime_ns, written)

        # A caption the file does not hold is drawn at the next start: the file is written again,
        # and still holds the background layer, taken from the file itself.
        before = kept.read_bytes()
        added = folder / "记事本 新.lnk"
        app.make_shortcut(added, "C:\\windows\\notepad.exe")
        app.start()
        self.window_without_status(app, "one more")
        self.assert_closes_cleanly(app)
        self.assertNotEqual(kept.read_bytes(), before)
        self.assertGreater(kept.stat().st_size, 900 * 635 * 4)
        added.unlink()
        app.start()
        self.assert_same_picture(drawn, self.window_without_status(app, "the layer kept again"))
        self.assert_closes_cleanly(app)

        kept.write_bytes(kept.read_bytes()[:5000])  # cut short: dropped whole
        app.start()
        self.assert_same_picture(drawn, self.window_without_status(app, "damaged"))
        self.assert_closes_cleanly(app)
        self.assertGreater(kept.stat().st_size, 5000)
        self.assertEqual(kept.read_bytes()[:8], b"TavoStr\x1a")


if __name__ == "__main__":
    unittest.main(verbosity=2)
