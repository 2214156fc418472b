"""The recurring parts of the look. Boxes take their top left corner, round things their centre."""

from .icons import icon
from .palette import AMBER, BLACK, CELLS, GOLD, GREEN, INDIGO, NIGHT, PANEL, RIM, WELL, WHITE, darker, lighter, shade
from .svg import Picture, at, circle, ellipse, group, linear, path, radial, rect, star_outline, text

LIP = 4


def face(color):
    """The fill of a surface that is lit from above."""
    return linear(lighter(color, 0.22), darker(color, 0.12))


def slab(x, y, width, height, color=INDIGO, radius=None, lip=LIP):
    """A rounded slab with a lit face and a darker lip; the face's centre is lip / 2 above the box's."""
    radius = min(20, height * 0.3) if radius is None else radius
    return group(
        rect(x, y + lip, width, height - lip, darker(color, 0.5), radius),
        rect(x, y, width, height - lip, face(color), radius, stroke=lighter(color, 0.45), stroke_opacity=0.6),
    )


def button(width, height, color, *parts):
    """A slab that fills its picture, with parts drawn around the centre of its face."""
    return Picture(width, height, slab(1, 1, width - 2, height - 2, color), at(width / 2, (height - LIP) / 2, parts))


def icon_button(name, color=INDIGO, size=52, filled=False):
    return button(size, size, color, icon(name, scale=size / 52, filled=filled))


def caption(x, y, words, size, color, **style):
    """White text to lie on a slab of the given colour."""
    return text(x, y, words, size, outline=darker(color, 0.45), **style)


def text_button(width, height, words, color=GREEN, size=None):
    return button(width, height, color, caption(0, 0, words, size or height * 0.43, color, fit=width - 20))


def panel(x, y, width, height, radius=26, color=PANEL, rim=RIM):
    """The raised plate of a dialog."""
    return group(
        rect(x, y + LIP, width, height - LIP, NIGHT, radius),
        rect(x + 1, y + 1, width - 2, height - LIP - 2, face(color), radius, stroke=rim, stroke_width=2),
    )


def well(x, y, width, height, radius=14, rim=None):
    """A dark hollow for a number or a bar."""
    return rect(x + 1, y + 1, width - 2, height - 2, WELL, radius, stroke=rim, stroke_width=2)


def board(x, y, width, height, radius=12):
    """The dark ground of a playing field."""
    return rect(x + 0.75, y + 0.75, width - 1.5, height - 1.5, NIGHT, radius, stroke=INDIGO, stroke_width=1.5)


def cells(x, y, columns, rows, pitch, gap=3, radius=7):
    """A chequered grid; each cell lies in the middle of its square of side `pitch`."""
    side = pitch - gap
    return group(
        rect(x + column * pitch + gap / 2, y + row * pitch + gap / 2, side, side, CELLS[(row + column) % 2], radius)
        for row in range(rows)
        for column in range(columns)
    )


def glow(x, y, radius, color=WHITE, opacity=1):
    return circle(x, y, radius, radial((0, color, opacity), (0.45, color, opacity * 0.4), (1, color, 0)))


def shadow(x, y, radius_x, radius_y):
    return ellipse(x, y, radius_x, radius_y, radial((0.5, BLACK, 0.45), (1, BLACK, 0)))


def sphere(color):
    """The fill of a round thing that is lit from the top left."""
    stops = (0, lighter(color, 0.55)), (0.45, color), (1, darker(shade(color, 0.25), 0.35))
    return radial(*stops, center=(0.38, 0.3), radius=0.75)


def gloss(x, y, radius_x, radius_y, rotate=-20, opacity=0.85):
    """A highlight."""
    return at(x, y, ellipse(0, 0, radius_x, radius_y, linear((0, WHITE, opacity), (1, WHITE, 0.05))), rotate=rotate)


def ball(x, y, radius, color, *markings):
    """A glossy sphere. Markings are drawn for a radius of 30, under the highlight."""
    bounce_light = path("M-19 19A27 27 0 0 0 24 12 34 34 0 0 1-19 19", lighter(color, 0.5), opacity=0.55)
    return at(x, y, circle(0, 0, 30, sphere(color)), markings, bounce_light, gloss(-7, -16, 14, 9), scale=radius / 30)


def star(x, y, radius, color=GOLD):
    """A plump five-pointed star."""
    outline = star_outline(26, 13.5)
    body = linear(lighter(color, 0.3), shade(color, 0.3))
    return at(
        x,
        y,
        path(outline, stroke=shade(color, 0.65), stroke_width=8),
        path(outline, body, stroke=body, stroke_width=4.5),
        path(star_outline(17, 8.5), linear((0, WHITE, 0.7), (1, WHITE, 0))),
        scale=radius / 30,
    )


def sparkle(x, y, radius, color=WHITE, **style):
    """A four-pointed glint."""
    return at(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10z", color), scale=radius / 10, **style)


def ribbon(width, height, words, color=AMBER):
    """A heading on a band with two tails, from (0, 0)."""
    tail = path(f"M0 12h36V{height - 2}H0l14-{(height - 14) / 2}z", shade(color, 0.55))
    return group(
        tail,
        at(width, 0, tail, scale=(-1, 1)),
        slab(24, 1, width - 48, height - 8, color, 12),
        text(width / 2, (height - 10) / 2, words, height * 0.5, outline=shade(color, 0.9), fit=width - 72),
    )
