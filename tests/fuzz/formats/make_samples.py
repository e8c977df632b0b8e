#!/usr/bin/env python3
"""Writes the fuzzer's samples: a few well-formed shortcut files (an item list, link info with a
volume and a base path, the five strings, an environment block, the terminal block; link info
with UTF-16 paths and a network link; an installer block), one the shell-link service is known
to crash on (far-volume.lnk: link info that announces nothing with its volume offset set, the
volume claiming 0x7FFFFFFF bytes and its label at 0x7FFFF000) and the heads of the launcher's
built-in pictures.
Usage: make_samples.py OUT_DIR PICTURE..."""
import pathlib
import struct
import sys

CLASS_ID = bytes.fromhex("0114020000000000c000000000000046")


def header(flags):
    return struct.pack("<I", 0x4C) + CLASS_ID + struct.pack("<IIQQQIIIHHII", flags, 0x20, 0, 0,
                                                             0, 0, 0, 1, 0, 0, 0, 0)


def item_list(name):
    items = [b"\x1f\x50" + bytes(16), b"/C:\\" + bytes(19), b"\x32\x00" + bytes(12) + name + b"\0"]
    body = b"".join(struct.pack("<H", len(i) + 2) + i for i in items) + b"\0\0"
    return struct.pack("<H", len(body)) + body


def link_info(path):
    volume = struct.pack("<IIII", 0x11, 3, 0x1234, 0x10) + b"\0"
    base = path + b"\0"
    base_at = 0x1C + len(volume)
    suffix_at = base_at + len(base)
    return struct.pack("<7I", suffix_at + 1, 0x1C, 1, 0x1C, base_at, 0, suffix_at) + volume + \
        base + b"\0"


def unicode_link_info(path):
    """Link info with the longer header: a volume, the base path and the suffix also in UTF-16,
    and a network link with a device name."""
    volume = struct.pack("<IIII", 0x11, 3, 0x1234, 0x10) + b"\0"
    network = struct.pack("<5I", 0x14 + 11 + 3, 0x3, 0x14, 0x14 + 11, 0x20000) + b"\\\\srv\\share\0" + b"Z:\0"
    base, wide = path + b"\0", path.decode().encode("utf-16-le") + b"\0\0"
    at = [0x24]
    for part in (volume, network, base, b"\0", wide):
        at.append(at[-1] + len(part))
    head = struct.pack("<9I", at[-1] + 2, 0x24, 3, at[0], at[2], at[1], at[3], at[4], at[5])
    return head + volume + network + base + b"\0" + wide + b"\0\0"


def far_volume_link_info():
    return struct.pack("<7I", 0x2C, 0x1C, 0, 0x1C, 0, 0, 0) + \
        struct.pack("<4I", 0x7FFFFFFF, 3, 0x1234, 0x7FFFF000)


def strings(texts, unicode):
    out = b""
    for t in texts:
        out += struct.pack("<H", len(t)) + (t.encode("utf-16-le") if unicode else t.encode())
    return out


def environment_block(text, signature=0xA0000001):
    return struct.pack("<II", 0x314, signature) + text.encode().ljust(260, b"\0") + \
        text.encode("utf-16-le").ljust(520, b"\0")


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    full = (header(0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x40 | 0x80 | 0x200) +
            item_list(b"app.exe") + link_info(b"C:\\Tools\\app.exe") +
            strings(["Tool", ".\\app.exe", "C:\\Tools", "--quiet", "C:\\Tools\\app.exe"], True) +
            environment_block("%SystemRoot%\\app.exe") + bytes(4))
    (out / "full.lnk").write_bytes(full)
    (out / "ansi.lnk").write_bytes(header(0x8 | 0x10) + strings([".\\a.exe", "C:\\w"], False) +
                                   bytes(4))
    (out / "items.lnk").write_bytes(header(0x1) + item_list(b"b.exe") + bytes(4))
    (out / "unicode.lnk").write_bytes(header(0x2 | 0x80 | 0x1000) +
                                      unicode_link_info(b"C:\\Tools\\app.exe") +
                                      environment_block("{product}", 0xA0000006) + bytes(4))
    (out / "far-volume.lnk").write_bytes(header(0x2) + far_volume_link_info() + bytes(4))
    for picture in map(pathlib.Path, sys.argv[2:]):
        (out / picture.name).write_bytes(picture.read_bytes()[:4096])


if __name__ == "__main__":
    main()
