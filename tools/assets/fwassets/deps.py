"""The Debian packages the generator needs, and installing the missing ones."""
import importlib
import os
import shutil
import subprocess
import sys

# package -> what shows it is there (a command, a python module or a file)
PACKAGES = {
    "python3-cairo": ("module", "cairo"),
    "espeak-ng": ("command", "espeak-ng"),
    "sox": ("command", "sox"),
    "lame": ("command", "lame"),
    "fonts-dancingscript": ("file", "/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf"),
    "fonts-cherrybomb": ("file", "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"),
    "fonts-dejavu-core": ("file", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
    "fonts-noto-color-emoji": ("file", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"),
    # the Russian pictures' titles (the title font has no Cyrillic)
    "fonts-noto-core": ("file", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"),
    "python3-fonttools": ("module", "fontTools"),
}


def present(kind, what):
    if kind == "command":
        return shutil.which(what) is not None
    if kind == "module":
        try:
            importlib.import_module(what)
            return True
        except ImportError:
            return False
    return os.path.exists(what)


def missing():
    return [p for p, (kind, what) in PACKAGES.items() if not present(kind, what)]


def ensure():
    need = missing()
    if not need:
        return True
    cmd = ["apt-get", "install", "-y", "--no-install-recommends"] + need
    if os.geteuid() != 0:
        print("missing Debian packages; install them with:\n  sudo " + " ".join(cmd), file=sys.stderr)
        return False
    print("installing " + " ".join(need), flush=True)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    if subprocess.call(cmd, env=env) != 0:
        subprocess.call(["apt-get", "update"], env=env)
        if subprocess.call(cmd, env=env) != 0:
            return False
    importlib.invalidate_caches()
    return not missing()
