#!/usr/bin/env python3
"""Writes a header and a source that hold files as constant byte arrays."""
import argparse
import pathlib


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--namespace", required=True)
    ap.add_argument("--header", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("pairs", nargs="+", help="NAME=FILE")
    args = ap.parse_args()

    header = pathlib.Path(args.header)
    header.parent.mkdir(parents=True, exist_ok=True)
    decls, defs = [], []
    for pair in args.pairs:
        name, path = pair.split("=", 1)
        data = pathlib.Path(path).read_bytes()
        rows = []
        for i in range(0, len(data), 24):
            rows.append("    " + ",".join(str(b) for b in data[i:i + 24]) + ",")
        decls.append(f"extern const std::span<const std::uint8_t> {name};")
        defs.append(f"alignas(16) const std::uint8_t {name}Bytes[{max(len(data), 1)}] = {{\n"
                    + "\n".join(rows) + "\n};")
        defs.append(f"extern const std::span<const std::uint8_t> {name}{{{name}Bytes, {len(data)}}};")

    guard = header.name.upper().replace(".", "_")
    header.write_text(
        f"// Generated from files under assets/; do not edit.\n#pragma once\n"
        f"#include <cstdint>\n#include <span>\n\nnamespace {args.namespace} {{\n"
        + "\n".join(decls) + f"\n}}  // namespace {args.namespace}\n")
    pathlib.Path(args.source).write_text(
        f"// Generated from files under assets/; do not edit.\n#include \"generated/{header.name}\"\n\n"
        f"namespace {args.namespace} {{\nnamespace {{\n"
        + "\n".join(d for d in defs if not d.startswith("extern"))
        + "\n}  // namespace\n"
        + "\n".join(d for d in defs if d.startswith("extern"))
        + f"\n}}  // namespace {args.namespace}\n")


if __name__ == "__main__":
    main()
