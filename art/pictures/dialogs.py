"""The message dialog, the toast and the result dialog."""

from toolkit import *


def heading(words, color):
    """The bottom stays clear for the caption that the result dialog puts at the picture's lower edge."""
    return Picture(300, 80, at(0, 2, ribbon(300, 64, words, color)))


def new_best():
    def rosette(width, height):
        spokes = (polar(0.85 if index % 2 else 1, index * 360 / 28 + 90) for index in range(28))
        return polygon((x * width, y * height) for x, y in spokes)

    badge = [
        path(rosette(95, 54), NIGHT, opacity=0.4, transform="translate(0 3)"),
        path(rosette(95, 54), face(RED), stroke=GOLD, stroke_width=3),
        ellipse(0, 0, 72, 39, stroke=WHITE, stroke_opacity=0.3, stroke_width=1.5),
        caption(0, -15, "NEW", 31, RED),
        caption(0, 15, "BEST", 31, RED),
        [sparkle(x, 0, 9, GOLD) for x in (-55, 55)],
    ]
    return Picture.centered(200, 120, at(0, -1, badge, rotate=-8, scale=0.98))


def declare(assets):
    assets.both("bgDialog.png", Picture(400, 260, panel(0, 0, 400, 260)))
    assets.both("9patch.png", Picture(48, 48, rect(1, 1, 46, 46, NIGHT, 14, fill_opacity=0.94, stroke=RIM)))
    assets.both("bgScore1.png", Picture(60, 48, well(0, 0, 60, 48)))
    assets.both("bgBest.png", Picture(60, 48, well(0, 0, 60, 48, rim=GOLD)))
    assets.both("iconCongrat.png", heading("Well done!", AMBER))
    assets.both("iconGameOver.png", heading("Game over", RED))
    assets.both("iconNewBest.png", new_best())
