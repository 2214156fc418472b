"""The ground and the rims of the number puzzles.

The screens tint their grounds down to a fifth of the brightness or less, so those are drawn in full daylight blue.
"""

from pictures.common import BOKEH, GLINTS
from toolkit import *

RIM_MARGIN = 12


def ground():
    return Picture(
        480,
        800,
        rect(0, 0, 480, 800, linear("#8484ff", "#6468ff", "#4048e0")),
        [circle(*disc, WHITE, fill_opacity=0.14) for disc in BOKEH],
        [sparkle(x, y, 1.6 * radius) for x, y, radius in GLINTS],
    )


def board_rim():
    """A nine-slice that lies behind a board with square corners and rounds them off."""
    side, edge = 96, 4
    box = (RIM_MARGIN - edge, RIM_MARGIN - edge, side - 2 * (RIM_MARGIN - edge), side - 2 * (RIM_MARGIN - edge))
    return Picture(
        side,
        side,
        rect(*box, INDIGO, 11, filter=blur(3.2), opacity=0.9),
        rect(*box, NIGHT, 11, stroke=linear(RIM, INDIGO), stroke_width=2),
    )


def panel_rim(color):
    """A nine-slice that lies behind a score panel. It leaves a gap at the top, where the caption stands."""
    outline = "M92-.5h16a12.5 12.5 0 0 1 12.5 12.5v24a12.5 12.5 0 0 1-12.5 12.5H12A12.5 12.5 0 0 1-.5 36V12"
    outline += "A12.5 12.5 0 0 1 12-.5h16"
    return Picture(120 + 2 * RIM_MARGIN, 48 + 2 * RIM_MARGIN, at(RIM_MARGIN, RIM_MARGIN, stroke(outline, color, 2.6)))


def declare(assets):
    # Soft, and stretched over the screen anyway: at half its size it loads in a quarter of the time.
    assets.picture("bgNight.png", Picture.centered(240, 400, ground().placed(0, 0, 0.5)))
    assets.picture("bgNightPanel.png", Picture(48, 48, rect(0, 0, 48, 48, "#6070ff", 12)))
    assets.picture("rimBoard.png", board_rim())
    assets.picture("rimScore.png", panel_rim(INDIGO))
    assets.picture("rimBest.png", panel_rim(GOLD))
