#!/usr/bin/python3
"""Lays the pictures of some modules of art/pictures side by side, with their names and sizes."""

import argparse
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from pipeline import ART, FONT_FILE, ArtError
from pipeline.assets import Assets
from pipeline.workshop import Workshop

WIDTH, GAP, CAPTION, LARGEST = 1800, 10, 16, 420
GROUND, FRAME, INK = "#1b1d52", "#23265f", "#aeb8ff"


def contact_sheet(images):
    font = ImageFont.truetype(str(FONT_FILE), 11)
    places, x, y, bottom = [], GAP, GAP, 0
    for caption, image in images:
        image.thumbnail((2 * LARGEST, LARGEST))
        width = max(image.width, int(font.getlength(caption)))
        if x + width > WIDTH:
            x, y = GAP, bottom
        places.append((caption, image, x, y))
        x, bottom = x + width + GAP, max(bottom, y + image.height + CAPTION + GAP)

    sheet = Image.new("RGBA", (WIDTH, bottom), GROUND)
    draw = ImageDraw.Draw(sheet)
    for caption, image, x, y in places:
        draw.rectangle((x, y, x + image.width - 1, y + image.height - 1), FRAME)
        sheet.alpha_composite(image, (x, y))
        draw.text((x, y + image.height + 2), caption, INK, font)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("modules", nargs="*", help="module names, such as buttons; all of them by default")
    parser.add_argument("--only", default="", metavar="REGEX", help="show only the pictures whose name matches")
    parser.add_argument("-o", "--output", type=Path, default=ART.parent / "build/contact.png")
    options = parser.parse_args()

    named = Assets.discover(options.modules).named_pictures()
    names = {picture: name for name, picture in named if re.search(options.only, name)}
    if not names:
        raise ArtError("no picture matches")
    with ThreadPoolExecutor() as pool:
        images = list(pool.map(Workshop(ART.parent / "build/check/art/cache").image, names))
    captions = [f"{Path(name).stem} {picture.width:g}x{picture.height:g}" for picture, name in names.items()]
    contact_sheet(zip(captions, images)).save(options.output)
    print(options.output)


if __name__ == "__main__":
    try:
        main()
    except ArtError as error:
        sys.exit(f"art: {error}")
