"""Makes an import library that loads its DLL at the first call into it, from the platform's
import library of that DLL: every function the platform's library imports, under the DLL's
name, through dlltool --output-delaylib, plus the library's members that are plain objects
(GUIDs and other data some import libraries carry). Data the DLL itself exports (a name with
only an __imp_ pointer) is left out: it cannot wait for a call, and a program that uses it then
fails to link instead of loading the DLL at its start.
  delay_import_lib.py NM AR DLLTOOL LIBRARY DLL_NAME OUT.a"""
import os
import subprocess
import sys
import tempfile


def members(nm, library):
    """{member: [(kind, name)]} of the symbols each member of the archive defines."""
    listing = subprocess.run([nm, "-g", "--defined-only", library], check=True,
                             capture_output=True, text=True).stdout
    found, member = {}, None
    for line in listing.splitlines():
        if line.endswith(":") and " " not in line:
            member = line[:-1]
            found[member] = []
            continue
        parts = line.split()
        if member is not None and len(parts) == 3:
            found[member].append((parts[1], parts[2]))
    return found


def imported_functions(symbols):
    code = {name for kind, name in symbols if kind == "T"}
    pointers = {name[len("__imp_"):] for kind, name in symbols
                if kind == "I" and name.startswith("__imp_")}
    return sorted(code & pointers)


def main():
    nm, ar, dlltool, library, dll, out = sys.argv[1:7]
    found = members(nm, library)
    functions = imported_functions([s for symbols in found.values() for s in symbols])
    if not functions:
        sys.exit(f"delay_import_lib.py: {library} imports no functions")
    plain = [m for m, symbols in found.items() if symbols and all(k != "I" for k, _ in symbols)]
    with tempfile.TemporaryDirectory() as work:
        definition = os.path.join(work, "imports.def")
        with open(definition, "w", encoding="ascii", newline="\n") as f:
            f.write(f"LIBRARY \"{dll}\"\nEXPORTS\n")
            f.writelines(f"  {name}\n" for name in functions)
        made = os.path.join(work, "made.a")
        subprocess.run([dlltool, "--input-def", definition, "--dllname", dll,
                        "--output-delaylib", made], check=True)
        if plain:
            subprocess.run([ar, "x", os.path.abspath(library)] + plain, check=True, cwd=work)
            subprocess.run([ar, "rcs", made] + [os.path.join(work, m) for m in plain], check=True)
        os.replace(made, out)


if __name__ == "__main__":
    main()
