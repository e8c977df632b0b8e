"""The weather picture as a user meets it: read once from the weather page (served here on
loopback), placed in the window's top right corner; no picture, and a window that still answers,
when the page has no weather or the server is away or hangs; and closing at once meanwhile."""
import http.server
import os
import pathlib
import shutil
import subprocess
import sys
import threading
import time
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

PORT = int(os.environ.get("TAVO_WEATHER_PORT", "18793"))
WEATHER_PICTURES = e2e.REPO / "assets" / "generated" / "weather"
TODAY = ("<html><body><ul><li class='dn on' data-dn='todayT'><h1>17日（今天）</h1>"
         "<p class=\"wea\" title=\"小雨转晴\">小雨转晴</p><div class=\"slid\"></div></li>"
         "</ul></body></html>")
NO_WEATHER = "<html><body><p>页面已改版</p></body></html>"
BOX = (710, 12, 100, 100)  # the picture's place in the client area


class WeatherServer:
    """A loopback HTTP server answering the weather page with a page, or never answering."""

    def __init__(self, page=None):
        release = self.release = threading.Event()

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                if page is None:
                    release.wait(120)
                    return
                body = page.encode("utf-8")
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", PORT), Handler)
        self.server.daemon_threads = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.release.set()
        self.server.shutdown()
        self.server.server_close()


def box_crop(shot, origin, name):
    out = shot.with_name(f"{name}.png")
    x, y = origin[0] + BOX[0], origin[1] + BOX[1]
    subprocess.run(["convert", str(shot), "-crop", f"{BOX[2]}x{BOX[3]}+{x}+{y}", "+repage",
                    str(out)], check=True)
    return out


def differing_pixels(a, b):
    r = subprocess.run(["compare", "-metric", "AE", "-fuzz", "8%", str(a), str(b), "null:"],
                       capture_output=True, text=True)
    return int(float(r.stderr.split()[0]))


class WeatherTest(e2e.LauncherTestCase):
    def launcher(self, name):
        app = super().launcher(name)
        shutil.copytree(WEATHER_PICTURES, app.run_dir / "天气")
        return app

    def corner_after_start(self, name, page=None, serve=True):
        server = WeatherServer(page) if serve else None
        try:
            app = self.launcher(name)
            app.start()
            time.sleep(3)
            origin = app.origin()
            crop = box_crop(app.screenshot("window"), origin, f"{name}-corner")
            # The window still answers: a tab click loads (and creates) its folder.
            app.click(30 + 141 + 63, 66)
            self.assertTrue(e2e.wait_for(lambda: (app.run_dir / "游戏").is_dir(), timeout=15))
            started = time.time()
            self.assertEqual(app.close(), 0)
            self.assertLess(time.time() - started, 15)
            return crop
        finally:
            if server:
                server.stop()

    def test_picture_shows_for_todays_weather_and_nothing_otherwise(self):
        empty_page = self.corner_after_start("weather-no-markers", NO_WEATHER)
        away = self.corner_after_start("weather-unreachable", serve=False)
        today = self.corner_after_start("weather-today", TODAY)
        self.assertLess(differing_pixels(empty_page, away), 200)
        self.assertGreater(differing_pixels(empty_page, today), 1500)

    def test_closing_while_the_request_hangs_ends_at_once(self):
        self.corner_after_start("weather-hanging", None)


if __name__ == "__main__":
    unittest.main(verbosity=2)
