"""The rules of the line ball game in pictures, so that they need no translation."""

from pictures.common import hand
from toolkit import *

PITCH = 40
LESSON_HEIGHT = 146
RED_BALL, BLUE_BALL, GREEN_BALL, YELLOW_BALL, PURPLE_BALL, CYAN_BALL, ORANGE_BALL = BALL_COLORS[:7]


def centre(column, row):
    return (column + 0.5) * PITCH, (row + 0.5) * PITCH


def balls(color, *places, radius=15):
    return [ball(*centre(*place), radius, color) for place in places]


def route(*places, color=WHITE):
    outline = "M" + "L".join("{} {}".format(*centre(*place)) for place in places)
    return stroke(outline, color, 4, stroke_dasharray="0.1 9")


def target(column, row, color):
    return circle(*centre(column, row), 14, stroke=color, stroke_width=2.5, stroke_dasharray="5 3.8")


def patch(x, columns, *parts):
    """A piece of board, three rows high."""
    return at(x, 11, board(-4, -4, columns * PITCH + 8, 3 * PITCH + 8, 9), cells(0, 0, columns, 3, PITCH), parts)


def moving():
    x, y = centre(7, 1)
    return patch(
        62,
        9,
        route((1, 1), (2, 1), (2, 2), (5, 2), (5, 1), (6.6, 1)),
        glow(*centre(1, 1), 28, RED_BALL),
        balls(RED_BALL, (1, 1)),
        balls(BLUE_BALL, (3, 1), (8, 0)),
        balls(GREEN_BALL, (3, 0), (6, 2)),
        balls(YELLOW_BALL, (4, 1)),
        target(7, 1, RED_BALL),
        hand().placed(x + 6, y + 26, 0.85),
    )


def blocked():
    return patch(
        62,
        9,
        route((1, 1), (3, 1)),
        glow(*centre(1, 1), 28, BLUE_BALL),
        balls(BLUE_BALL, (1, 1)),
        balls(ORANGE_BALL, (4, 0)),
        balls(PURPLE_BALL, (4, 1)),
        balls(GREEN_BALL, (5, 2)),
        target(7, 1, BLUE_BALL),
        circle(*centre(3, 1), 14, RED),
        icon("close", *centre(3, 1), scale=0.7),
    )


def scoring():
    line = [(column, 1) for column in range(5)]
    directions = [icon("M-13 0H13M-8-5-13 0-8 5M8-5 13 0 8 5", color=PALE)]
    return (
        patch(
            62,
            5,
            [glow(*centre(*place), 27, GREEN_BALL) for place in line],
            balls(GREEN_BALL, *line),
            sparkle(42, 36, 8),
            sparkle(158, 86, 7),
        ),
        text(346, 50, "+5", 52, GOLD, outline=darker(AMBER, 0.6), outline_width=5),
        [at(292 + 36 * index, 108, directions, rotate=angle) for index, angle in enumerate((0, 90, 45, -45))],
    )


def growing():
    coming = ((PURPLE_BALL, (0, 0)), (CYAN_BALL, (3, 1)), (ORANGE_BALL, (1, 2)))
    return (
        patch(62, 4, [balls(color, place, radius=6) for color, place in coming]),
        icon("next", 242, 71, color=GOLD),
        patch(262, 4, [balls(color, place) for color, place in coming]),
    )


def lesson(index, drawing):
    return at(
        0,
        index * (LESSON_HEIGHT + 5),
        panel(0, 0, 440, LESSON_HEIGHT, 18, darker(PANEL, 0.15), INDIGO),
        circle(30, 71, 18, face(AMBER)),
        caption(30, 71, str(index + 1), 22, AMBER),
        drawing,
    )


def declare(assets):
    lessons = (moving(), blocked(), scoring(), growing())
    assets.picture("help.png", Picture(440, 600, [lesson(*numbered) for numbered in enumerate(lessons)]))
