"""The boards of the line ball game, and what is shown on them besides the balls."""

from toolkit import *

BRICK = "#c8683f"
BANNERS = {
    "effect_1.png": (220, "Good!", BALL_COLORS[2]),
    "effect_2.png": (240, "Great!", BALL_COLORS[5]),
    "effect_3.png": (320, "Amazing!", BALL_COLORS[7]),
    "levelComplete.png": (400, "Level Complete", GOLD),
}


def classic_board():
    """Nine by nine cells under a strip for the scores."""
    return Picture(450, 504, board(0, 0, 450, 504), cells(2.25, 56, 9, 9, 49.5))


def large_board():
    return Picture(450, 495, board(0, 0, 450, 495), cells(3.35, 48.45, 11, 11, 40.3, gap=3.2, radius=6))


def level_cell():
    """A nine-slice; side by side, these make a board of any size."""
    return Picture(64, 64, rect(0, 0, 64, 64, NIGHT), rect(1.5, 1.5, 61, 61, CELLS[1], 7))


def brick():
    """A piece of wall, three courses high."""
    joints = ((4, 32, 60), (4, 18, 46, 60), (4, 32, 60))
    stones = [
        slab(left + 1, 5 + course * 18.5, right - left - 2, 17, mix(BRICK, AMBER, 0.12 * (index % 2)), 3, lip=2)
        for course, edges in enumerate(joints)
        for index, (left, right) in enumerate(zip(edges, edges[1:]), course)
    ]
    return Picture(64, 64, rect(2, 2, 60, 60, darker(BRICK, 0.68), 8), stones)


def banner(width, words, color):
    size = 58
    style = {"fit": width - 60}
    return Picture.centered(
        width,
        100,
        ellipse(0, 0, width / 2, 50, radial((0.3, NIGHT, 0.75), (1, NIGHT, 0))),
        text(0, 4, words, size, NIGHT, outline=NIGHT, outline_width=11, **style),
        text(0, 0, words, size, linear(WHITE, color, color), outline=darker(color, 0.62), outline_width=8, **style),
        sparkle(-width / 2 + 20, -26, 11, GOLD),
        sparkle(width / 2 - 18, 22, 9),
    )


def digit(value):
    """White, as the score and the best score tint it differently."""
    return Picture.centered(18, 28, text(-0.8, 0.8, str(value), 29))


def kitten():
    ear = path("M-24-8-22-28-6-20z", darker(AMBER, 0.2), stroke=darker(AMBER, 0.2), stroke_width=4)
    features = [circle(x, 0, 3.5, NIGHT) for x in (-11, 11)], stroke("M-8 11q4 5 8 0q4 5 8 0", NIGHT, 2.4)
    return Picture.centered(64, 64, ear, at(0, 0, ear, scale=(-1, 1)), ball(0, 3, 27, AMBER, features))


def declare(assets):
    assets.frame("bkg.png", classic_board())
    assets.frame("extraBkg.png", large_board())
    assets.frame("bgScore.png", Picture(450, 48, board(0, 0, 450, 48)))
    assets.frame("bgLevelTitle.png", Picture(336, 24, rect(0.5, 0.5, 335, 23, WELL, 11.5, stroke=INDIGO)))
    assets.picture("bgPlate.png", Picture(48, 48, rect(1, 1, 46, 46, NIGHT, 9, stroke=INDIGO, stroke_width=1.5)))
    assets.frame("bgBrickCount.png", Picture(62, 20, rect(0, 0, 62, 20, NIGHT, 10, opacity=0.88)))
    assets.frame("btnPlay.png", icon_button("play", GREEN, filled=True))
    assets.frame("animal_0.png", kitten())
    assets.both("brick.png", level_cell())
    assets.both("cell.png", brick())
    for name, design in BANNERS.items():
        assets.frame(name, banner(*design))
    for value in range(10):
        assets.frame(f"digits_{value}.png", digit(value))
