"""The bubble game's honeycomb. The bubbles themselves are a ball skin."""

from toolkit import *

from .buttons import BUTTONS
from .common import hand

COLUMNS, ROWS = 5, 9
PITCH = 72
MARGIN = 20


def hexagon(column, row, size, fill, **style):
    """A cell, a little wider than a regular hexagon, as the columns are as far apart as the rows."""
    corners = (-2 / 3, 0), (-1 / 3, -0.5), (1 / 3, -0.5), (2 / 3, 0), (1 / 3, 0.5), (-1 / 3, 0.5)
    x = MARGIN + (column + 0.5) * PITCH
    y = MARGIN + (row + 1 - column % 2 / 2) * PITCH
    return path(polygon((x + size * across, y + size * down) for across, down in corners), fill, **style)


def honeycomb():
    places = [(column, row) for column in range(COLUMNS) for row in range(ROWS)]

    def layer(size, color, edge):
        return [hexagon(*place, size, color, stroke=color, stroke_width=edge) for place in places]

    return Picture(
        COLUMNS * PITCH + 2 * MARGIN,
        int((ROWS + 0.5) * PITCH) + 2 * MARGIN,
        layer(PITCH, INDIGO, 9),
        layer(PITCH, NIGHT, 6),
        layer(PITCH - 11, CELLS[0], 8),
    )


def socket():
    return Picture.centered(
        64,
        64,
        circle(0, 0, 22, linear((0, NIGHT, 0.55), (1, NIGHT, 0.15))),
        circle(0, 0, 22, stroke=linear((0.3, RIM, 0), (1, RIM, 0.3)), stroke_width=1.2),
    )


def prize_plate():
    return Picture.centered(
        180,
        96,
        ellipse(0, 0, 90, 48, radial((0.5, GOLD, 0.8), (1, GOLD, 0))),
        rect(-68, -29, 136, 58, linear(WHITE, lighter(GOLD, 0.5)), 29, stroke=AMBER, stroke_width=3),
        sparkle(-66, -26, 13),
        sparkle(70, 22, 9),
    )


def declare(assets):
    assets.picture("bubble/bgBoard.png", honeycomb())
    assets.picture("bubble/bgBubble1.png", socket())
    assets.picture("bubble/bgPrize.png", prize_plate())
    for name in ("btnBack", "btnSoundOn", "btnSoundOff", "btnUndo"):
        assets.picture(f"bubble/{name}.png", BUTTONS[name])
    assets.picture("bubble/iconHand.png", hand())
