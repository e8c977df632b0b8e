#!/usr/bin/env python3
"""Writes the release archive of the launcher: a zip a Windows user unpacks and starts.

    package.py OUT.zip FOLDER ARCHIVE-PATH=SOURCE-FILE ...

Every file lands under FOLDER/ in the archive, at its ARCHIVE-PATH ("/" between folders); the
folders get entries of their own. OUT.zip.sha256 is written beside the archive in the form
`sha256sum -c` checks.

The same inputs give the same bytes on every run and machine: entries in a fixed order, one
fixed time stamp, fixed attributes, and nothing taken from the files but their contents.

Names are stored the way Chinese Windows writes and reads them itself: in code page 936 (GBK),
without the UTF-8 flag, which the zip folders of older Windows Explorers ignore. A Unicode Path
extra field (0x7075) beside each non-ASCII name gives the UTF-8 name to unzip programs that know
it (Info-ZIP, 7-Zip), so other systems see the right names too.
"""
import hashlib
import pathlib
import struct
import sys
import zlib

# 2026-01-01 00:00:00 as an MS-DOS date and time.
DOS_DATE = ((2026 - 1980) << 9) | (1 << 5) | 1
DOS_TIME = 0
ATTR_DIRECTORY, ATTR_ARCHIVE = 0x10, 0x20
VERSION = 20  # 2.0: deflate and folders; "made by" MS-DOS, so the attributes are FAT ones
DEFLATED, STORED = 8, 0


def name_fields(name):
    """The stored name and its extra field."""
    try:
        return name.encode("ascii"), b""
    except UnicodeEncodeError:
        pass
    stored = name.encode("gbk")
    utf8 = name.encode("utf-8")
    data = struct.pack("<BI", 1, zlib.crc32(stored)) + utf8
    return stored, struct.pack("<HH", 0x7075, len(data)) + data


def deflate(data):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
    return packer.compress(data) + packer.flush()


def entries(folder, files):
    """(name, contents or None for a folder) in archive order: folders before their files,
    then by name."""
    names = {}
    for path, source in files:
        if f"{folder}/{path}" in names:
            sys.exit(f"package.py: {path} is given twice")
        parts = path.split("/")
        for depth in range(1, len(parts)):
            names.setdefault("/".join([folder] + parts[:depth]) + "/", None)
        names[f"{folder}/{path}"] = pathlib.Path(source).read_bytes()
    names.setdefault(folder + "/", None)
    return sorted(names.items(), key=lambda item: item[0].encode("utf-8"))


def archive(folder, files):
    body, central = bytearray(), bytearray()
    listed = entries(folder, files)
    for name, contents in listed:
        stored_name, extra = name_fields(name)
        is_folder = contents is None
        data = b"" if is_folder else contents
        packed = data if is_folder else deflate(data)
        method = STORED if is_folder else DEFLATED
        crc = zlib.crc32(data)
        common = struct.pack("<HHHHHIIIHH", VERSION, 0, method, DOS_TIME, DOS_DATE, crc,
                             len(packed), len(data), len(stored_name), len(extra))
        offset = len(body)
        body += b"PK\x03\x04" + common + stored_name + extra + packed
        attributes = ATTR_DIRECTORY if is_folder else ATTR_ARCHIVE
        central += (b"PK\x01\x02" + struct.pack("<H", VERSION) + common
                    + struct.pack("<HHHII", 0, 0, 0, attributes, offset) + stored_name + extra)
    end = b"PK\x05\x06" + struct.pack("<HHHHIIH", 0, 0, len(listed), len(listed), len(central),
                                      len(body), 0)
    return bytes(body + central + end)


def main(argv):
    if len(argv) < 4 or any("=" not in pair for pair in argv[3:]):
        sys.exit(__doc__)
    out, folder = pathlib.Path(argv[1]), argv[2]
    files = [pair.split("=", 1) for pair in argv[3:]]
    data = archive(folder, files)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(data)
    digest = hashlib.sha256(data).hexdigest()
    pathlib.Path(f"{out}.sha256").write_text(f"{digest}  {out.name}\n", encoding="ascii")
    print(f"{out} ({len(data)} bytes)\nsha256 {digest}")


if __name__ == "__main__":
    main(sys.argv)
