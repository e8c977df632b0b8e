#!/usr/bin/env python3
"""Writes src/text/gb18030_table.inc, the GB18030 mapping the codec uses, from glibc's iconv.

glibc's "GB18030" converter is the reference: the table holds what it decodes, and the script
checks that the codec's encoding rule (ASCII, else the first two-byte form in table order, else
the four-byte form) gives exactly what glibc encodes, for every code point. Run it again only
to follow a change of the reference:

    python3 scripts/gen_gb18030_table.py [--output src/text/gb18030_table.inc]
"""
import argparse
import ctypes
import ctypes.util
import pathlib
import platform
import struct
import sys

LEADS = range(0x81, 0xFF)
TRAILS = range(0x40, 0xFF)  # 0x7F included: it keeps the table a plain grid and never decodes
FOUR_BYTE_COUNT = 126 * 10 * 126 * 10
BMP_FOUR_BYTE_LIMIT = 39420  # linear indexes 0..39419 (81 30 81 30 .. 84 31 A4 39)
SUPPLEMENTARY_FIRST_LINEAR = 189000  # 90 30 81 30 is U+10000

_libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
_libc.iconv_open.restype = ctypes.c_void_p
_libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_libc.iconv.restype = ctypes.c_size_t
_libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p),
                        ctypes.POINTER(ctypes.c_size_t), ctypes.POINTER(ctypes.c_char_p),
                        ctypes.POINTER(ctypes.c_size_t)]


class Converter:
    """One glibc iconv descriptor; convert() answers the output bytes or None on any error."""

    def __init__(self, to_code, from_code):
        self.cd = _libc.iconv_open(to_code.encode(), from_code.encode())
        if self.cd in (None, ctypes.c_void_p(-1).value):
            sys.exit(f"iconv cannot convert {from_code} to {to_code}")
        self.out = ctypes.create_string_buffer(64)

    def convert(self, data):
        _libc.iconv(self.cd, None, None, None, None)
        inbuf = ctypes.create_string_buffer(data, len(data))
        inp = ctypes.c_char_p(ctypes.addressof(inbuf))
        inleft = ctypes.c_size_t(len(data))
        outp = ctypes.c_char_p(ctypes.addressof(self.out))
        outleft = ctypes.c_size_t(len(self.out))
        done = _libc.iconv(self.cd, ctypes.byref(inp), ctypes.byref(inleft),
                           ctypes.byref(outp), ctypes.byref(outleft))
        if done == ctypes.c_size_t(-1).value or inleft.value:
            return None
        return self.out.raw[:len(self.out) - outleft.value]


def four_bytes(linear):
    b4 = linear % 10
    b3 = linear // 10 % 126
    b2 = linear // 1260 % 10
    b1 = linear // 12600
    return bytes([0x81 + b1, 0x30 + b2, 0x81 + b3, 0x30 + b4])


def read_mapping(decoder):
    """The decoded code point of every two-byte form, and of every BMP four-byte form."""
    def decode(data):
        out = decoder.convert(data)
        if out is None:
            return 0
        if len(out) != 4:
            sys.exit(f"{data.hex()} decodes to more than one character")
        return struct.unpack("<I", out)[0]

    two = [decode(bytes([lead, trail])) for lead in LEADS for trail in TRAILS]
    four = [decode(four_bytes(linear)) for linear in range(BMP_FOUR_BYTE_LIMIT)]
    return two, four


def check_supplementary(decoder):
    """Beyond the BMP forms only the linear supplementary mapping decodes."""
    for linear in range(BMP_FOUR_BYTE_LIMIT, FOUR_BYTE_COUNT):
        expected = None
        if SUPPLEMENTARY_FIRST_LINEAR <= linear < SUPPLEMENTARY_FIRST_LINEAR + 0x100000:
            expected = struct.pack("<I", 0x10000 + linear - SUPPLEMENTARY_FIRST_LINEAR)
        if decoder.convert(four_bytes(linear)) != expected:
            sys.exit(f"four-byte form {four_bytes(linear).hex()} breaks the linear mapping")


def runs_of(four):
    """(first linear index, first code point, count) of each run of consecutive mappings."""
    runs = []
    for linear, code in enumerate(four):
        if not code:
            continue
        if runs and runs[-1][0] + runs[-1][2] == linear and runs[-1][1] + runs[-1][2] == code:
            runs[-1][2] += 1
        else:
            runs.append([linear, code, 1])
    return runs


def expected_encoding(code, two_inverse, four_inverse):
    """What the codec writes for a code point: the rule the C++ side implements."""
    if code < 0x80:
        return bytes([code])
    if code in two_inverse:
        return two_inverse[code]
    if code in four_inverse:
        return four_bytes(four_inverse[code])
    if code >= 0x10000:
        return four_bytes(SUPPLEMENTARY_FIRST_LINEAR + code - 0x10000)
    return None


def check_encoding(two, four):
    encoder = Converter("GB18030", "UTF-32LE")
    two_inverse, four_inverse = {}, {}
    for index, code in enumerate(two):
        form = bytes([LEADS[index // len(TRAILS)], TRAILS[index % len(TRAILS)]])
        if code:
            two_inverse.setdefault(code, form)
    for linear, code in enumerate(four):
        if code:
            four_inverse.setdefault(code, linear)
    for code in range(0x110000):
        if 0xD800 <= code < 0xE000:
            continue
        ours = expected_encoding(code, two_inverse, four_inverse)
        theirs = encoder.convert(struct.pack("<I", code))
        if ours != theirs:
            sys.exit(f"U+{code:04X}: rule gives {ours and ours.hex()}, "
                     f"glibc {theirs and theirs.hex()}")


def rows(values, per_row, width):
    items = [f"0x{v:0{width}X}" for v in values]
    return "\n".join("    " + ", ".join(items[i:i + per_row]) + ","
                     for i in range(0, len(items), per_row))


def write_table(path, two, runs):
    glibc = platform.libc_ver()[1] or "unknown"
    run_rows = "\n".join(f"    {{{a}, 0x{b:04X}, {c}}}," for a, b, c in runs)
    path.write_text(f"""\
// Generated by scripts/gen_gb18030_table.py from glibc {glibc} iconv "GB18030". Do not edit.
// Included by src/text/gb18030_char.cpp, which declares the types used here.

// Code point of each two-byte form, row (lead - 0x81) * 191 + (trail - 0x40); 0: no character.
const char32_t kTwoByteForms[{len(two)}] = {{
{rows(two, 10, 4)}
}};

// Four-byte forms of the BMP as runs: linear index, its code point, length of the run.
const FourByteRun kFourByteRuns[{len(runs)}] = {{
{run_rows}
}};
""")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default = pathlib.Path(__file__).resolve().parent.parent / "src/text/gb18030_table.inc"
    ap.add_argument("--output", type=pathlib.Path, default=default)
    args = ap.parse_args()

    decoder = Converter("UTF-32LE", "GB18030")
    two, four = read_mapping(decoder)
    if any(0xD800 <= c < 0xE000 or c > 0x10FFFF for c in two + four):
        sys.exit("the reference decodes to a surrogate or beyond Unicode")
    if any(c >= 0x10000 for c in four):
        sys.exit("a BMP four-byte form decodes beyond the BMP")
    check_supplementary(decoder)
    check_encoding(two, four)
    runs = runs_of(four)
    write_table(args.output, two, runs)
    print(f"{args.output}: {sum(1 for c in two if c)} two-byte forms, "
          f"{sum(1 for c in four if c)} BMP four-byte forms in {len(runs)} runs")


if __name__ == "__main__":
    main()
