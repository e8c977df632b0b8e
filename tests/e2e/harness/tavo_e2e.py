"""Drives tavo.exe under Wine on the current X display for the end-to-end tests.

Each test gets a fresh run directory holding a copy of tavo.exe; the launcher is started there,
found by its window title, looked at through screenshots, closed with a real close request, and
its exit code checked.
"""
import os
import pathlib
import shutil
import subprocess
import tempfile
import time
import unittest

REPO = pathlib.Path(__file__).resolve().parents[3]
TITLE = "Tavo菜单工具 vs 1.3"
SYSTEM32 = "C:\\windows\\system32\\"


# -- where things are in the main window's client area ------------------------------------------
def cell_centre(index):
    """The centre of grid item index: 80-pixel cells every 90 pixels, nine to a row."""
    column, row = (index - 1) % 9, (index - 1) // 9
    return 18 + 10 + 90 * column + 40, 155 + 10 + 90 * row + 40


def menu_entry(pointer, position):
    """A menu opened at the pointer: 8 pixels of margin, then 22 pixels an item."""
    return pointer[0] + 30, pointer[1] + 8 + 22 * (position - 1) + 11


def close_to(a, b, tolerance=14):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def wine_env():
    env = dict(os.environ)
    # The same prefix the Wine scripts choose: TAVO_WINEPREFIX when set, so a developer's own
    # prefix serves the end-to-end runs too.
    if os.environ.get("TAVO_WINEPREFIX"):
        env["WINEPREFIX"] = os.environ["TAVO_WINEPREFIX"]
    env.setdefault("WINEPREFIX", str(REPO / "build" / "wineprefix"))
    # A screen of another dpi has a prefix of its own beside that one.
    if os.environ.get("TAVO_WINE_DPI"):
        env["WINEPREFIX"] += "-dpi" + os.environ["TAVO_WINE_DPI"]
    env.setdefault("WINEDEBUG", "-all")
    env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=")
    env["WINEARCH"] = "win64"
    env["LANG"] = env["LC_ALL"] = "zh_CN.UTF-8"
    return env


def run_wine(program, *args, timeout=180):
    """Runs a Windows program to its end; its output comes back as text, as subprocess.run's.

    The output goes through temporary files, not pipes. The first program of a Wine session
    starts the wineserver and the session's services (services.exe, explorer.exe, winedevice),
    and they keep its standard error open until the session ends: read through a pipe, a
    helper that happened to start the session while the program under test was starting beside
    it would be waited for as long as that program runs."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        done = subprocess.run(["wine", str(program), *args], env=wine_env(), stdout=out,
                              stderr=err, timeout=timeout)
        out.seek(0)
        err.seek(0)
        return subprocess.CompletedProcess(done.args, done.returncode,
                                           out.read().decode("utf-8", "replace"),
                                           err.read().decode("utf-8", "replace"))


def windows_path(path):
    """The Z: drive path Wine gives a Linux path."""
    return "Z:" + str(pathlib.Path(path).resolve()).replace("/", "\\")


def gbk(text):
    return text.encode("gb18030")


class Launcher:
    def __init__(self, exe, helper, shots_dir, name):
        self.exe = pathlib.Path(exe)
        self.helper = pathlib.Path(helper)
        self.shots = pathlib.Path(shots_dir)
        self.shots.mkdir(parents=True, exist_ok=True)
        self.name = name
        self.run_dir = pathlib.Path(tempfile.mkdtemp(prefix=f"tavo-e2e-{name}-"))
        shutil.copy2(self.exe, self.run_dir / "tavo.exe")
        self.process = None

    # -- set-up of the run directory --------------------------------------------------------
    def write_settings(self, ini_bytes):
        (self.run_dir / "PEIZvs1.3.ini").write_bytes(ini_bytes)

    # -- running ----------------------------------------------------------------------------
    def start(self, timeout=180):
        # A first program alone brings Wine's session up (a new prefix's set-up too) before the
        # program under test starts; see run_wine for why helpers write to files, not pipes.
        self.helper_run("state", "no such window")
        self.process = subprocess.Popen(["wine", str(self.run_dir / "tavo.exe")],
                                        cwd=self.run_dir, env=wine_env(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + timeout
        time.sleep(2)
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise AssertionError(f"tavo.exe ended early with code {self.process.returncode}")
            if self.client_rect() is not None:
                time.sleep(4)  # the layout goes on after the window shows
                return
            time.sleep(0.3)
        raise AssertionError("the main window did not appear")

    def helper_run(self, *args):
        return run_wine(self.helper, *args)

    def client_rect(self):
        r = self.helper_run("rect", TITLE)
        if r.returncode != 0:
            return None
        x, y, w, h = (int(v) for v in r.stdout.split())
        return x, y, w, h

    # -- acting as a user ---------------------------------------------------------------------
    def origin(self):
        x, y, _, _ = self.client_rect()
        return x, y

    def click(self, x, y, button=1):
        """Moves the pointer onto a point of the client area and clicks."""
        ox, oy = self.origin()
        subprocess.run(["xdotool", "mousemove", str(ox + x), str(oy + y)], check=True)
        time.sleep(0.4)
        subprocess.run(["xdotool", "click", str(button)], check=True)
        time.sleep(0.8)

    def move(self, x, y):
        ox, oy = self.origin()
        subprocess.run(["xdotool", "mousemove", str(ox + x), str(oy + y)], check=True)
        time.sleep(0.6)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
        time.sleep(0.5)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", *keys], check=True)
        time.sleep(0.5)

    def window_state(self):
        """(visible, minimised) of the main window."""
        r = self.helper_run("state", TITLE)
        if r.returncode != 0:
            return None
        visible, minimised = (v == "1" for v in r.stdout.split())
        return visible, minimised

    def post(self, message, wparam, lparam):
        r = self.helper_run("message", TITLE, str(message), str(wparam), str(lparam))
        assert r.returncode == 0, r

    def make_shortcut(self, lnk_path, target):
        r = self.helper_run("shortcut", windows_path(lnk_path), target)
        assert r.returncode == 0, (lnk_path, r)

    def screenshot(self, label):
        path = self.shots / f"{self.name}-{label}.png"
        subprocess.run(["import", "-window", "root", str(path)], check=True, timeout=60)
        return path

    def close(self, timeout=30):
        r = self.helper_run("close", TITLE)
        if r.returncode != 0:
            raise AssertionError("no window to close")
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise AssertionError("tavo.exe did not end after the close request")

    def cleanup(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.run_dir, ignore_errors=True)


def wait_for(predicate, timeout=30, step=0.5):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


def window_names():
    """Names of the X windows that are mapped now (what a user could see)."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                         capture_output=True, text=True).stdout.split()
    names = []
    for wid in out:
        r = subprocess.run(["xdotool", "getwindowname", wid], capture_output=True, text=True)
        names.append(r.stdout.strip())
    return names


def pixel(png, x, y):
    """(r, g, b) of one pixel of a screenshot."""
    out = subprocess.run(["convert", str(png), "-format", f"%[fx:int(255*p{{{x},{y}}}.r)] "
                          f"%[fx:int(255*p{{{x},{y}}}.g)] %[fx:int(255*p{{{x},{y}}}.b)]", "info:"],
                         check=True, capture_output=True, text=True).stdout
    return tuple(int(v) for v in out.split())


def make_picture(path, colour, size=(64, 48)):
    """A solid-colour PNG made by ImageMagick."""
    subprocess.run(["convert", "-size", f"{size[0]}x{size[1]}", f"xc:{colour}", str(path)],
                   check=True)


class LauncherTestCase(unittest.TestCase):
    """A test that starts the program under test (TAVO_EXE) in fresh run directories."""

    def launcher(self, name):
        app = Launcher(os.environ["TAVO_EXE"], os.environ["TAVO_E2E_HELPER"],
                       os.environ["TAVO_SHOTS"], name)
        self.addCleanup(app.cleanup)
        return app
