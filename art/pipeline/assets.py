"""The list of everything to build, filled in by the modules that declare assets."""

import importlib
from dataclasses import dataclass
from pathlib import PurePosixPath
from typing import Callable

from . import ART, ArtError, digest, sheets
from .workshop import jpeg_bytes, png_bytes

SOURCE_FOLDERS = ("pictures", "fonts", "particles", "sounds")
MAIN_FOLDER = "480_800/"
MAIN_SHEET = MAIN_FOLDER + "texture.plist"
ROOT_SHEET = "texture.plist"

# The main sheet is spread over pages, so that a screen loads little more than it shows: one for each module, and one
# for each frame of more than this many square points.
LARGE_FRAME = 30_000

# Part of every key, so that a change to the pipeline remakes everything.
_PIPELINE = digest(*(path.read_bytes() for path in sorted((ART / "pipeline").glob("*.py"))))


@dataclass(frozen=True)
class Recipe:
    """How some files are made. `make` takes the workshop and returns their bytes; it runs when `key` changed."""

    paths: tuple
    key: str
    make: Callable
    pictures: tuple = ()


class Assets:
    """What a module's `declare(assets)` adds its work to."""

    def __init__(self):
        self._recipes = []
        self._paths = set()
        self._files = {}
        self._sheets = {}
        self._module = "frames"
        self._pages = {}

    @classmethod
    def discover(cls, only=()):
        """The static files and all that the source modules declare, or only the modules named."""
        assets = cls()
        for folder in SOURCE_FOLDERS:
            for source in sorted((ART / folder).glob("[!_]*.py")):
                if not only or source.stem in only:
                    assets._module = source.stem
                    importlib.import_module(f"{folder}.{source.stem}").declare(assets)
        for source in sorted((ART / "static").rglob("*")):
            if source.is_file():
                assets.data(source.relative_to(ART / "static").as_posix(), source.read_bytes())
        return assets

    def picture(self, name, picture):
        """A picture file under 480_800/."""
        self.file(MAIN_FOLDER + name, picture)

    def file(self, path, picture):
        """A picture file at any path, as PNG or, if the path says so, JPEG."""

        def make(workshop):
            return [jpeg_bytes(workshop.image(picture)) if path.endswith(".jpg") else workshop.render(picture)]

        self._files[path] = picture
        self.recipe([path], picture, make, [picture])

    def frame(self, name, picture, sheet=MAIN_SHEET, page=None):
        """A frame of a sheet, which is named by the path of its property list. A page is loaded as a whole."""
        frames = self._sheets.setdefault(sheet, {})
        if name in frames:
            raise ArtError(f"the frame {name} of {sheet} is declared twice")
        frames[name] = picture
        if sheet == MAIN_SHEET and not page:
            is_large = picture.width * picture.height > LARGE_FRAME
            page = f"large/{PurePosixPath(name).stem}" if is_large else self._module
        self._pages[sheet, name] = f"pages/{page}.png" if page else f"{PurePosixPath(sheet).stem}.png"

    def both(self, name, picture):
        """A picture that is asked for as a frame of the main sheet and as a file under 480_800/."""
        self.frame(name, picture)
        self.picture(name, picture)

    def sheet(self, path, frames):
        """A whole sheet from a dictionary of frame names to pictures."""
        for name, picture in frames.items():
            self.frame(name, picture, path)

    def data(self, path, content):
        """A file of the given text or bytes."""
        content = content.encode() if isinstance(content, str) else content
        self.recipe([path], content, lambda _: [content])

    def recipe(self, paths, inputs, make, pictures=()):
        """Files that are slow to make: `make` runs only when `inputs` differ from the last build's."""
        for path in paths:
            if path in self._paths:
                raise ArtError(f"{path} is declared twice")
            self._paths.add(path)
        self._recipes.append(Recipe(tuple(paths), digest(_PIPELINE, inputs), make, tuple(pictures)))

    def named_pictures(self):
        return [*(item for frames in self._sheets.values() for item in frames.items()), *self._files.items()]

    def recipes(self):
        return [*map(self._sheet_recipe, self._sheets), *self._recipes]

    def _sheet_recipe(self, path):
        frames = self._sheets[path]
        plist = PurePosixPath(path)
        pages = {}
        for name in sorted(frames):
            pages.setdefault(self._pages[path, name], []).append(name)

        def make(workshop):
            images = {name: workshop.image(picture) for name, picture in frames.items()}
            packed = {page: sheets.pack({name: images[name] for name in names}) for page, names in pages.items()}
            description = sheets.describe(images, {page: corners for page, (_, corners) in packed.items()})
            return description, *(png_bytes(image) for image, _ in packed.values())

        paths = (path, *(str(plist.parent / page) for page in pages))
        return Recipe(paths, digest(_PIPELINE, sorted(frames.items()), pages), make, tuple(frames.values()))
