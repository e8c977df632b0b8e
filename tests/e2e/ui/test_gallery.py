"""The toolkit's gallery on a real display: every element kind on one host. The screenshot is
kept under build/screenshots for a person to look at; the checks read the pixels that show the
pointed cell's highlight and the host's translucency on the screen."""
import os
import pathlib
import subprocess
import sys
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

TITLE = "Tavo 工具箱展示"
POINTED = 12  # row 2, column 3 of the grid


class GalleryTest(unittest.TestCase):
    def setUp(self):
        self.shots = pathlib.Path(os.environ["TAVO_SHOTS"])
        self.shots.mkdir(parents=True, exist_ok=True)
        self.helper_exe = os.environ["TAVO_E2E_HELPER"]
        # A first program alone brings Wine's session up (a new prefix's set-up too) before the
        # program under test starts; see run_wine for why helpers write to files, not pipes.
        self.helper("state", "no such window")
        self.process = subprocess.Popen(
            ["wine", os.environ["TAVO_UI_GALLERY"], "--point", str(POINTED)],
            env=e2e.wine_env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def helper(self, *args):
        return e2e.run_wine(self.helper_exe, *args)

    def wait_for_window(self, timeout=60):
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.assertIsNone(self.process.poll(), "the gallery ended early")
            r = self.helper("rect", TITLE)
            if r.returncode == 0:
                time.sleep(1.5)  # the opening effect and the first paint
                return tuple(int(v) for v in r.stdout.split())
            time.sleep(0.3)
        self.fail("the gallery window did not appear")

    def test_gallery_shows_every_element_kind(self):
        x, y, w, h = self.wait_for_window()
        self.assertEqual((w, h), (900, 635))
        shot = self.shots / "ui-gallery.png"

        # Cell 12 lies at (190, 100) in the grid, which starts at (18, 155); cell 13 beside it is
        # not pointed. A spot the icon and the caption leave free shows the fill. The window is
        # looked at again until its first paints have landed (a busy machine takes longer).
        def look():
            subprocess.run(["import", "-window", "root", str(shot)], check=True, timeout=60)
            pointed = e2e.pixel(shot, x + 18 + 190 + 6, y + 155 + 100 + 40)
            plain = e2e.pixel(shot, x + 18 + 280 + 6, y + 155 + 100 + 40)
            return pointed, plain

        pointed, plain = look()
        deadline = time.time() + 20
        while pointed[0] - plain[0] <= 25 and time.time() < deadline:
            time.sleep(1)
            pointed, plain = look()
        self.assertGreater(pointed[0] - plain[0], 25, f"{pointed} vs {plain}")  # more red
        self.assertGreater(plain[2] - pointed[2], 50, f"{pointed} vs {plain}")  # less blue

        # The rounded corners are cut out of the window: the screen behind shows there. (Partial
        # translucency needs a compositing manager, which the test display lacks; the toolkit's
        # tests under Wine check the alpha the surface carries.)
        behind = e2e.pixel(shot, x - 5, y - 5)
        self.assertEqual(e2e.pixel(shot, x, y), behind)
        self.assertNotEqual(e2e.pixel(shot, x + 10, y + 10), behind)

        self.assertEqual(self.helper("close", TITLE).returncode, 0)
        self.assertEqual(self.process.wait(timeout=30), 0)


if __name__ == "__main__":
    unittest.main()
