"""The release archive as a Windows user gets it: what it holds under which names, that packing
the same files again gives the same bytes, and that the program unpacked from it into a fresh
folder reads back its own resources and starts."""
import hashlib
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "harness"))
import tavo_e2e as e2e  # noqa: E402

ARCHIVE = pathlib.Path(os.environ["TAVO_PACKAGE"])
WEATHER = e2e.REPO / "assets" / "generated" / "weather"
PICTURES = sorted(p.name for p in WEATHER.glob("*.png"))
PROGRAM_ICON = e2e.REPO / "assets" / "generated" / "program_icon.ico"
UNICODE_PATH = 0x7075


def unpack(into):
    """Unpacks the archive as Chinese Windows reads names without the UTF-8 flag: code page 936.
    Answers the folder the archive holds."""
    with zipfile.ZipFile(ARCHIVE, metadata_encoding="cp936") as archive:
        archive.extractall(into)
        return pathlib.Path(into) / archive.namelist()[0]


def extra_fields(extra):
    fields, at = {}, 0
    while at + 4 <= len(extra):
        kind, size = struct.unpack_from("<HH", extra, at)
        fields[kind] = extra[at + 4:at + 4 + size]
        at += 4 + size
    return fields


class ArchiveTest(unittest.TestCase):
    def test_holds_program_pictures_and_instructions_under_names_every_unzipper_reads(self):
        with zipfile.ZipFile(ARCHIVE, metadata_encoding="cp936") as archive:
            self.assertIsNone(archive.testzip())
            infos = archive.infolist()
            top = infos[0].filename
            self.assertRegex(top, r"^tavo-\d+\.\d+\.\d+/$")
            expected = [top, top + "tavo.exe", top + "使用说明.txt", top + "天气/"]
            expected += [top + "天气/" + name for name in PICTURES]
            self.assertEqual([i.filename for i in infos], expected)
            for info in infos:
                # No UTF-8 flag: the name is GBK, and its UTF-8 form rides in a Unicode Path
                # field whose check sum is that of the GBK name.
                self.assertFalse(info.flag_bits & 0x800, info.filename)
                raw = info.filename.encode("gbk")
                if raw.isascii():
                    continue
                field = extra_fields(info.extra).get(UNICODE_PATH)
                self.assertIsNotNone(field, info.filename)
                version, crc = struct.unpack_from("<BI", field)
                self.assertEqual((version, crc), (1, zlib.crc32(raw)), info.filename)
                self.assertEqual(field[5:].decode("utf-8"), info.filename)

            self.assertEqual(archive.read(top + "tavo.exe"),
                             pathlib.Path(os.environ["TAVO_EXE"]).read_bytes())
            for name in PICTURES:
                self.assertEqual(archive.read(top + "天气/" + name), (WEATHER / name).read_bytes())
            # Notepad of Windows 7 needs the BOM to see UTF-8 and CR LF to see lines.
            text = archive.read(top + "使用说明.txt")
            self.assertTrue(text.startswith(b"\xef\xbb\xbf"))
            self.assertEqual(text.count(b"\n"), text.count(b"\r\n"))
            self.assertIn("PEIZvs1.3.ini", text.decode("utf-8"))

        digest = hashlib.sha256(ARCHIVE.read_bytes()).hexdigest()
        sums = pathlib.Path(f"{ARCHIVE}.sha256").read_text(encoding="ascii")
        self.assertEqual(sums, f"{digest}  {ARCHIVE.name}\n")

    def test_packing_the_same_files_again_gives_the_same_bytes(self):
        work = pathlib.Path(tempfile.mkdtemp(prefix="tavo-package-"))
        self.addCleanup(shutil.rmtree, work, True)
        folder = unpack(work / "unpacked")
        # Fresh times, other attributes and another order of the arguments than the build's.
        pairs = []
        for i, path in enumerate(sorted(folder.rglob("*"), reverse=True)):
            if path.is_file():
                os.utime(path, (time.time() - i * 3600,) * 2)
                path.chmod(0o600 if i % 2 else 0o755)
                pairs.append(f"{path.relative_to(folder).as_posix()}={path}")
        again = work / "again.zip"
        subprocess.run([sys.executable, str(e2e.REPO / "scripts" / "package.py"), str(again),
                        folder.name, *pairs], check=True, stdout=subprocess.DEVNULL)
        self.assertEqual(again.read_bytes(), ARCHIVE.read_bytes())


class UnpackedProgramTest(e2e.LauncherTestCase):
    def test_unpacked_into_a_fresh_folder_lists_its_resources_and_starts(self):
        app = self.launcher("package")
        parent = app.run_dir
        self.addCleanup(shutil.rmtree, parent, True)
        app.run_dir = unpack(parent / "下载 的 文件")
        self.assertTrue((app.run_dir / "天气" / "x.png").is_file())

        # Our own reader finds the icon group of eight sizes, the version and the manifest.
        listing = subprocess.run(["wine", os.environ["TAVO_RES_EXE"], "list",
                                  e2e.windows_path(app.run_dir / "tavo.exe")],
                                 env=e2e.wine_env(), capture_output=True, text=True,
                                 timeout=180)
        self.assertEqual(listing.returncode, 0, listing.stderr)
        counts = {}
        for line in listing.stdout.splitlines():
            if not line.startswith(" "):
                name, count = line.split(" ", 1)[1].rsplit(" (", 1)
                counts[name] = int(count.rstrip(")"))
        self.assertEqual(counts, {"图标": 8, "图标组": 1, "版本信息": 1, "风格加载": 1}, listing.stdout)
        # Added to its own grid, the program shows the 48-pixel picture of its window icon.
        icon = parent / "resolved.ico"
        resolved = subprocess.run(["wine", os.environ["TAVO_RES_EXE"], "resolve",
                                   e2e.windows_path(app.run_dir / "tavo.exe"),
                                   e2e.windows_path(icon)],
                                  env=e2e.wine_env(), capture_output=True, timeout=180)
        self.assertEqual(resolved.returncode, 0, resolved.stderr)
        self.assertEqual(icon.read_bytes(), PROGRAM_ICON.read_bytes())

        app.start()
        app.screenshot("started")
        self.assertEqual(app.close(), 0)
        # The program took the unpacked folder as its own.
        self.assertTrue((app.run_dir / "常用").is_dir())


if __name__ == "__main__":
    unittest.main(verbosity=2)
