"""The program's icon, for its window and the desktop's menu: a line of balls across a small board."""

from toolkit import *

SIDE = 128
PITCH = 36


def app_icon():
    red, blue, _, yellow, *_ = BALL_COLORS
    margin = (SIDE - 3 * PITCH) / 2

    def on_cell(column, row, radius, color):
        return ball(margin + (column + 0.5) * PITCH, margin + (row + 0.5) * PITCH, radius, color)

    return Picture(
        SIDE,
        SIDE,
        rect(3, 3, SIDE - 6, SIDE - 6, linear(SKY_TOP, SKY_BOTTOM), 24, stroke=INDIGO, stroke_width=3),
        cells(margin, margin, 3, 3, PITCH, radius=14),
        [on_cell(step, 2 - step, 19, red) for step in range(3)],
        on_cell(0, 0, 16, blue),
        on_cell(2, 2, 16, yellow),
        sparkle(74, 50, 11),
    )


def declare(assets):
    assets.file("icon.png", app_icon())
