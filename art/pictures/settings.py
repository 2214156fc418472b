"""The flags of the four languages, and the panels and marks of the settings screen."""

from toolkit import *


def stripes(*colors):
    height = 48 / len(colors)
    return [rect(0, index * height, 72, 48 - index * height, color) for index, color in enumerate(colors)]


def union_flag():
    diagonals, cross, red = "M0 0 72 48M72 0 0 48", "M36 0V48M0 24H72", "#cf142b"
    lines = (diagonals, WHITE, 9), (diagonals, red, 3.5), (cross, WHITE, 15), (cross, red, 9)
    return stripes("#123a8f"), [stroke(*line) for line in lines]


def flag(*design):
    sheen = rect(0, 0, 72, 48, linear((0, WHITE, 0.25), (0.5, WHITE, 0), (1, BLACK, 0.15)))
    cloth = group(design, sheen, clip_path=clip(rect(1, 1, 70, 46, WHITE, 9)))
    return Picture(72, 48, cloth, rect(1, 1, 70, 46, radius=9, stroke=WHITE, stroke_opacity=0.5))


def highlight(width, height, radius):
    """A golden frame around whatever is chosen."""

    def ring(**style):
        return rect(5, 5, width - 10, height - 10, radius=radius, stroke=GOLD, **style)

    return Picture(width, height, ring(stroke_width=4, filter=blur(2), opacity=0.7), ring(stroke_width=3))


def chip_mark(name, color):
    disc = circle(0, 0, 11, face(color), stroke=WHITE, stroke_width=1.5)
    return Picture.centered(24, 24, disc, stroke(ICONS[name], width=3.2, transform="scale(.62)"))


def color_shelves():
    """The colours in play lie on the upper shelf, the spare ones on the lower."""
    return Picture(
        480,
        140,
        rect(0, 0, 480, 140, NIGHT, opacity=0.85),
        rect(0, 0, 480, 70, INDIGO, opacity=0.22),
        (rect(0, y, 480, 1, INDIGO) for y in (0, 69.5, 139)),
    )


def declare(assets):
    flags = (
        flag(union_flag()),
        flag(stripes("#da251d"), at(36, 25, path(star_outline(15, 5.8), "#ffe600"))),
        flag(stripes(WHITE, "#1747b5", "#d52b1e")),
        flag(stripes("#e21b2d", WHITE)),
    )
    for language, picture in enumerate(flags):
        assets.picture(f"flag_{language}.png", picture)
    assets.picture("iconCircle.png", highlight(92, 68, 14))

    assets.frame("bgBall.png", Picture(456, 80, board(0, 0, 456, 80, 22)))
    assets.frame("bgSelect.png", color_shelves())
    assets.frame("iconSelect.png", highlight(68, 68, 19))
    assets.frame("iconPlus.png", chip_mark("plus", GREEN))
    assets.frame("iconMinus.png", chip_mark("minus", RED))
    assets.frame("noSelect.png", Picture(42, 42, well(7, 7, 28, 28, 8, RIM)))
    assets.frame("iconAutoSelect.png", Picture(32, 32, icon("check", 16, 16, 1.1, BALL_COLORS[2])))
