"""Gives each skeleton under static/effect/ an atlas of the pictures that it names."""

import re

from pipeline import ART, PIXELS_PER_POINT, sheets
from pipeline.workshop import png_bytes

from ._lights import LIGHTS
from ._props import PROPS

EFFECTS = ART / "static" / "effect"
PICTURES = LIGHTS | PROPS
IMAGE_NAME = re.compile(r'(?:image="|<image name="|"image": ")(\w+)"')


def pictures_of(skeleton):
    return {name: PICTURES[name] for name in IMAGE_NAME.findall(skeleton.read_text())}


def declare_sheet(assets, folder, skeleton):
    assets.sheet(f"{folder}/texture.plist", {f"{name}.png": each for name, each in pictures_of(skeleton).items()})


def declare_text_atlas(assets, skeleton):
    pictures = pictures_of(skeleton)

    def make(workshop):
        images = {name: workshop.image(picture) for name, picture in pictures.items()}
        sheet, corners = sheets.pack(images)
        lines = [f"{skeleton.stem}.png"]
        for name, image in images.items():
            lines.append(" ".join([name, *(f"{each / PIXELS_PER_POINT:g}" for each in (*corners[name], *image.size))]))
        return "\n".join([*lines, ""]).encode(), png_bytes(sheet)

    stem = f"effect/{skeleton.parent.name}/{skeleton.stem}"
    assets.recipe([f"{stem}.atlas", f"{stem}.png"], sorted(pictures.items()), make, pictures.values())


def declare(assets):
    for skeleton in sorted(EFFECTS.glob("*/skeleton.xml")):
        declare_sheet(assets, f"effect/{skeleton.parent.name}", skeleton)
    for skeleton in sorted(EFFECTS.glob("*/*.json")):
        declare_text_atlas(assets, skeleton)

    # The chest is also found at the root of the assets.
    chest = EFFECTS / "Chest" / "skeleton.xml"
    assets.data("Chest/skeleton.xml", chest.read_bytes())
    declare_sheet(assets, "Chest", chest)
