"""Renders pictures and runs outside tools, keeping each result under the hash of its input."""

import io
import os
import subprocess
import tempfile

from PIL import Image

from . import PIXELS_PER_POINT, ArtError, digest, rsvg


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
        self._cache = cache
        cache.mkdir(parents=True, exist_ok=True)
        rsvg.use_only_the_game_font()

    def run(self, command, source):
        """What a command prints when it is fed `source`."""

        def make():
            try:
                return subprocess.run(command, input=source, capture_output=True, check=True).stdout
            except FileNotFoundError:
                raise ArtError(f"{command[0]} is not installed") from None
            except subprocess.CalledProcessError as error:
                raise ArtError(f"{command[0]} failed: {error.stderr.decode().strip()}") from None

        return self._kept(digest(command, source), make)

    def render(self, picture):
        """A picture as the bytes of a PNG file."""
        document = picture.document().encode()
        size = round(picture.width * PIXELS_PER_POINT), round(picture.height * PIXELS_PER_POINT)
        return self._kept(digest(document, size), lambda: png_bytes(rsvg.rasterize(document, *size)))

    def image(self, picture):
        return Image.open(io.BytesIO(self.render(picture))).convert("RGBA")

    def _kept(self, key, make):
        kept = self._cache / key
        if not kept.exists():
            content = make()
            with tempfile.NamedTemporaryFile(dir=self._cache, delete=False) as part:
                part.write(content)
            os.replace(part.name, kept)
        return kept.read_bytes()
