"""Where generated files go, relative to the repository's assets folder."""
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SUBDIRS = {"picture": "pictures", "sound": "sounds", "particle": "particles", "font": "fonts", "data": "data"}
