#!/usr/bin/python3
"""Renders every picture under assets/generated/ from the drawing scripts in assets/draw/.

The results are committed, so the build never runs this. Run it after changing a drawing:
    /usr/bin/python3 assets/render.py [name ...]      (names filter by file name)
"""
import os
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent


def ensure_pil():
    try:
        import PIL  # noqa: F401
    except ImportError:
        sudo = [] if os.geteuid() == 0 else ["sudo"]
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        install = sudo + ["apt-get", "install", "-y", "-qq", "python3-pil"]
        if subprocess.run(install, env=env).returncode != 0:
            subprocess.run(sudo + ["apt-get", "update", "-qq"], env=env, check=True)
            subprocess.run(install, env=env, check=True)


def main():
    ensure_pil()
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(HERE / "draw"))
    import background
    import emblem
    import icons
    import toolkit
    import weather

    outputs = {}
    for module in (toolkit, icons, emblem, background, weather):
        outputs.update(module.OUTPUTS)
    wanted = sys.argv[1:]
    for name, render in outputs.items():
        if wanted and not any(w in name for w in wanted):
            continue
        path = HERE / "generated" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        data = render()
        path.write_bytes(data)
        print(f"{len(data):8d}  {path.relative_to(HERE.parent)}")


if __name__ == "__main__":
    main()
