"""The board and the furniture of the twenty game."""

from toolkit import *

COLUMNS, ROWS = 7, 8
PITCH = 64
SIDE = 0.9 * PITCH
BAR_WIDTH, BAR_HEIGHT = 480, 17


def board_cells():
    """They are all but clear, as the board under them pulses when it is full."""
    gap = (PITCH - SIDE) / 2
    cells = (
        rect(x * PITCH + gap, y * PITCH + gap, SIDE, SIDE, "#3a44e0", 11, opacity=0.2 if (x + y) % 2 else 0.15)
        for y in range(ROWS)
        for x in range(COLUMNS)
    )
    return Picture(COLUMNS * PITCH, ROWS * PITCH, cells)


def timer_glass():
    """The tube in which the bar runs down, with ten marks."""
    light = linear((0, WHITE, 0.15), (0.25, WHITE, 0.5), (0.5, PALE, 0.16), (0.8, NIGHT, 0.1), (1, NIGHT, 0.45))
    return Picture(
        BAR_WIDTH,
        BAR_HEIGHT,
        rect(0, 0, BAR_WIDTH, BAR_HEIGHT, light),
        (rect(x - 1, 0, 2, BAR_HEIGHT, NIGHT, opacity=0.4) for x in range(48, BAR_WIDTH, 48)),
        (rect(0, y, BAR_WIDTH, 1.5, INDIGO) for y in (0, BAR_HEIGHT - 1.5)),
    )


def cross():
    """Strikes out a tile of any colour, and leaves its middle open so that the number can still be read."""
    outline = "M-44-44-19-19M44-44 19-19M-44 44-19 19M44 44 19 19"
    return Picture.centered(108, 108, stroke(outline, NIGHT, 17), stroke(outline, WHITE, 11))


def ring():
    """Spreads from the top badge to ten times its size, so it has no edge that could blur."""
    return Picture.centered(48, 48, circle(0, 0, 24, radial((0.55, GOLD, 0), (0.88, GOLD, 0.8), (1, WHITE, 0))))


def declare(assets):
    # Violet turns night dark under the board's usual tint, and still has enough red for the warning.
    assets.picture("twentyBoard.png", Picture(32, 32, rect(0, 0, 32, 32, "#dc98f0")))
    assets.picture("bgNumber.png", ring())
    assets.picture("iconX.png", cross())
    assets.picture("twentyCells.png", board_cells())
    assets.picture("timerGlass.png", timer_glass())
