"""The cells of the twenty game's board. They are all but clear, as the board under them pulses when it is full."""

from toolkit import *

COLUMNS, ROWS = 7, 8
PITCH = 64
SIDE = 0.9 * PITCH


def declare(assets):
    gap = (PITCH - SIDE) / 2
    cells = [
        rect(column * PITCH + gap, row * PITCH + gap, SIDE, SIDE, WHITE, 11, opacity=0.045)
        for row in range(ROWS)
        for column in range(COLUMNS)
    ]
    assets.picture("twentyCells.png", Picture(COLUMNS * PITCH, ROWS * PITCH, *cells))
