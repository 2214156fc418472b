"""Packs images into one sheet and describes it in a property list."""

import plistlib

import numpy
from PIL import Image

from . import PIXELS_PER_POINT, ArtError

LARGEST_SIDE = 4096

# Each frame's edge is repeated this far out, so that mipmaps do not mix neighbours.
BORDER = 4


def _cell(length):
    """The room that a frame takes; cells stay on the grid of the second mipmap."""
    return -(-length // BORDER) * BORDER + 2 * BORDER


def _place(cells, width):
    """Drops each cell, tallest first, on the lowest stretch of the skyline. Returns the corners and the height."""
    skyline = numpy.zeros(width // BORDER, int)
    corners = {}
    for name, (cell_width, cell_height) in sorted(cells.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        span = cell_width // BORDER
        floors = numpy.lib.stride_tricks.sliding_window_view(skyline, span).max(axis=1)
        column = int(floors.argmin())
        corners[name] = (column * BORDER, int(floors[column]))
        skyline[column : column + span] = floors[column] + cell_height
    return corners, int(skyline.max())


def pack(images):
    """One compact image of all the named images, and the top left pixel of each in it."""
    cells = {name: (_cell(image.width), _cell(image.height)) for name, image in images.items()}
    widest = max(width for width, _ in cells.values())
    square = max(widest, sum(width * height for width, height in cells.values()) ** 0.5)
    widths = {min(LARGEST_SIDE, _cell(int(square * stretch))) for stretch in (1, 1.1, 1.25, 1.5)}
    layouts = [(width, *_place(cells, width)) for width in sorted(widths) if width >= widest]
    layouts = [layout for layout in layouts if layout[2] <= LARGEST_SIDE]
    if not layouts:
        raise ArtError(f"the sheet that holds {min(images)} is larger than {LARGEST_SIDE} pixels")
    width, corners, height = min(layouts, key=lambda layout: layout[0] * layout[2])

    sheet = Image.new("RGBA", (width, height))
    for name, image in images.items():
        extruded = numpy.pad(numpy.asarray(image), ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), "edge")
        sheet.paste(Image.fromarray(extruded), corners[name])
    return sheet, {name: (x + BORDER, y + BORDER) for name, (x, y) in corners.items()}


def describe(images, pages):
    """The property list of a sheet, in points, given the corners of the images on each of its pages."""

    def pair(pixels):
        return "{%g,%g}" % tuple(value / PIXELS_PER_POINT for value in pixels)

    frames = {
        name: {
            "frame": "{%s,%s}" % (pair(corner), pair(images[name].size)),
            "offset": "{0,0}",
            "page": page,
            "rotated": False,
            "sourceSize": pair(images[name].size),
        }
        for page, corners in pages.items()
        for name, corner in corners.items()
    }
    return plistlib.dumps({"frames": frames, "metadata": {"format": 2, "textureFileName": min(pages)}})
