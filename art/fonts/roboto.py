"""The TrueType font, and the bitmap fonts that are drawn from it."""

import functools
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from pipeline import FONT_FILE, PIXELS_PER_POINT, sheets
from pipeline.workshop import png_bytes
from toolkit import CAP_HEIGHT, NIGHT, channels

# The screens scale these labels down a lot and anchor them high, so glyphs are large and sit high on their line.
GLYPH_SIZES = {20: 36, 30: 45, 50: 75, 80: 120}
LINE_HEIGHT = 1.3
DIGIT_MIDDLE = 0.68

# The width of each style's dark edge, as a share of the glyph size, and its opacity.
EDGES = {"normal": (0, 0), "bold": (0.035, 150), "outline": (0.07, 255)}

# With the letters of "SCORE" and "Excellent".
NUMERALS = "0123456789 +-.,:/%xKMSCOREcelnt"
ASCII = "".join(map(chr, range(32, 127)))


def characters(style, nominal):
    """Sentences appear only in the normal style, and no window picks a size above 30 for them."""
    return ASCII if style == "normal" and nominal <= 30 else NUMERALS


def draw_glyph(font, character, edge, edge_opacity):
    """The glyph's image, and where its top left corner lies from the pen on the baseline."""
    left, top, right, bottom = font.getbbox(character, anchor="ls", stroke_width=edge + 1)

    def layer(color, opacity, stroke_width):
        coverage = Image.new("L", (right - left, bottom - top))
        ImageDraw.Draw(coverage).text((-left, -top), character, opacity, font, "ls", stroke_width=stroke_width)
        image = Image.new("RGB", coverage.size, color)
        image.putalpha(coverage)
        return image

    letter = layer("white", 255, 0)
    return (Image.alpha_composite(layer(channels(NIGHT), edge_opacity, edge), letter) if edge else letter), left, top


def bitmap_font(style, nominal, _workshop):
    size = GLYPH_SIZES[nominal] * PIXELS_PER_POINT
    font = ImageFont.truetype(str(FONT_FILE), size, layout_engine=ImageFont.Layout.BASIC)
    edge_share, edge_opacity = EDGES[style]
    edge = math.ceil(edge_share * size)
    glyphs = {character: draw_glyph(font, character, edge, edge_opacity) for character in characters(style, nominal)}
    sheet, corners = sheets.pack({character: image for character, (image, _, _) in glyphs.items()})

    def points(**pixels):
        return " ".join(f"{name}={round(value / PIXELS_PER_POINT, 2):g}" for name, value in pixels.items())

    base = size * (LINE_HEIGHT * (1 - DIGIT_MIDDLE) + CAP_HEIGHT / 2)
    lines = [f"common {points(lineHeight=size * LINE_HEIGHT, base=base)}", f'page id=0 file="{nominal}.png"']
    for character, (image, left, top) in sorted(glyphs.items()):
        x, y = corners[character]
        box = points(x=x, y=y, width=image.width, height=image.height)
        pen = points(xoffset=left + edge / 2, yoffset=base + top, xadvance=font.getlength(character) + edge)
        lines.append(f"char id={ord(character)} {box} {pen}")
    return "".join(line + "\n" for line in lines).encode(), png_bytes(sheet)


def declare(assets):
    assets.data("fonts/tahomabd.ttf", FONT_FILE.read_bytes())
    inputs = Path(__file__).read_bytes(), CAP_HEIGHT, NIGHT
    for style in EDGES:
        for nominal in GLYPH_SIZES:
            paths = [f"fonts/{style}/{nominal}.{ending}" for ending in ("fnt", "png")]
            assets.recipe(paths, inputs, functools.partial(bitmap_font, style, nominal))
