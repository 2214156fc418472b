"""Runs the outside tools and keeps their results under the hash of their input."""

import io
import os
import subprocess
import tempfile
from xml.sax.saxutils import escape

from PIL import Image

from . import FONT_FILE, PIXELS_PER_POINT, ArtError, digest

# One font and no hinting, so that text does not depend on how the machine is set up.
FONT_CONFIG = """<fontconfig>
  <dir>{folder}</dir>
  <cachedir>{folder}-cache</cachedir>
  <match target="font"><edit name="hinting"><bool>false</bool></edit></match>
</fontconfig>
"""


def png_bytes(image):
    stream = io.BytesIO()
    image.save(stream, "PNG", compress_level=2)
    return stream.getvalue()


def jpeg_bytes(image):
    stream = io.BytesIO()
    image.convert("RGB").save(stream, "JPEG", quality=92, subsampling=0)
    return stream.getvalue()


class Workshop:
    def __init__(self, cache):
        self._cache = cache.resolve()
        fonts = self._cache / "fonts"
        fonts.mkdir(parents=True, exist_ok=True)
        if not FONT_FILE.exists():
            raise ArtError(f"{FONT_FILE} is missing; it comes with fonts-roboto-unhinted")
        if not (fonts / FONT_FILE.name).exists():
            (fonts / FONT_FILE.name).symlink_to(FONT_FILE)
        config = self._cache / "fonts.conf"
        config.write_text(FONT_CONFIG.format(folder=escape(str(fonts))))
        self._environment = {"PATH": os.environ["PATH"], "FONTCONFIG_FILE": str(config), "RAYON_NUM_THREADS": "1"}

    def run(self, command, source):
        """What a command prints when it is fed `source`."""
        kept = self._cache / digest(command, source)
        if not kept.exists():
            try:
                result = subprocess.run(command, input=source, capture_output=True, env=self._environment)
            except FileNotFoundError:
                raise ArtError(f"{command[0]} is not installed") from None
            if result.returncode != 0:
                kept.with_suffix(".bad").write_bytes(source)
                raise ArtError(f"{command[0]} failed on {kept}.bad: {result.stderr.decode().strip()}")
            with tempfile.NamedTemporaryFile(dir=self._cache, delete=False) as part:
                part.write(result.stdout)
            os.replace(part.name, kept)
        return kept.read_bytes()

    def render(self, picture):
        """A picture as the bytes of a PNG file."""
        return self.run(["rsvg-convert"], picture.document(PIXELS_PER_POINT).encode())

    def image(self, picture):
        return Image.open(io.BytesIO(self.render(picture))).convert("RGBA")
