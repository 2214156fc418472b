"""Turns declared pictures, sheets, fonts and sounds into files. It knows nothing of how the game looks."""

import hashlib
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
FONT_FILE = Path("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf")
PIXELS_PER_POINT = 2


class ArtError(Exception):
    """A fault in the sources or the tools, told in one line."""


def digest(*parts):
    """A short name for some bytes and other values, the same in every run."""
    hasher = hashlib.sha256()
    for part in parts:
        hasher.update(part if isinstance(part, bytes) else repr(part).encode())
    return hasher.hexdigest()[:24]
