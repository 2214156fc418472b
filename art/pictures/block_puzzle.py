"""The block puzzle: its frame, score boxes, bonuses, cheers and help page. Its blocks are the gem skin."""

from pictures._skins import skin_ball
from pictures.common import hand
from pictures.dialogs import new_best
from pictures.line_help import PITCH, centre, lesson, patch
from pictures.number_puzzles import bomb
from toolkit import *

GEMS = 2
RED_GEM, BLUE_GEM, GREEN_GEM, YELLOW_GEM, PURPLE_GEM, CYAN_GEM = range(6)

# Each sign is about 30 points across, around (0, 0).
SWAP = "M-10-3A10.5 10.5 0 0 1 9-6M10-12v7H3M10 3A10.5 10.5 0 0 1-9 6M-10 12v-7h7"
BOLT = "M4-15-9 3h7l-2 12L9-4H2z"
BONUSES = {
    "X3": (ORANGE, caption(0, 0, "×3", 25, ORANGE)),
    "Bomb": (RED, bomb(1, -1, 0.72)),
    "Exchange": (TEAL, icon(SWAP, scale=0.95)),
    "Extra": (PURPLE, path(BOLT, linear("#fff3b8", GOLD), stroke=shade(GOLD, 0.7), stroke_width=1.5)),
}


def token(name):
    """A bonus as it lies on a block. The rims set it off from a gem of any colour."""
    color, sign = BONUSES[name]
    return Picture.centered(
        52, 52, circle(0, 0, 25, NIGHT), circle(0, 0, 22, face(color), stroke=WHITE, stroke_width=2.5), sign
    )


def counter(name):
    """The lower half stays clear for the count."""
    color, sign = BONUSES[name]
    return Picture(60, 60, slab(0.5, 0.5, 59, 59, color, 10), at(30, 16.5, sign, scale=0.85))


def score_box(rim, gap):
    """The caption stands in a gap of the top rim."""
    outline = f"M{75 + gap / 2} 5H136a13 13 0 0 1 13 13v18a13 13 0 0 1-13 13H14A13 13 0 0 1 1 36V18A13 13 0 0 1 14 5"
    return Picture(150, 50, well(0, 4, 150, 46, 13), stroke(f"{outline}H{75 - gap / 2}", rim, 2))


def cheer(words, color):
    """Shown at one and a half times its size."""
    letters = linear(lighter(color, 0.75), color, shade(color, 0.25))
    return Picture.centered(
        220,
        80,
        text(0, 3, words, 58, NIGHT, outline=NIGHT, outline_width=13),
        text(0, 0, words, 58, letters, outline=darker(color, 0.6), outline_width=7),
        sparkle(-96, -24, 11),
        sparkle(98, 22, 8),
    )


def gems(color, *places, **style):
    return group([skin_ball(GEMS, color).placed(*centre(*place), 0.54) for place in places], **style)


def placing():
    shape = ((0, 2), (1, 2), (2, 2), (1, 1))
    ghost = gems(PURPLE_GEM, *((column + 1, row) for column, row in shape), opacity=0.4)
    return (
        at(66, -8, gems(PURPLE_GEM, *shape)),
        hand().placed(134, 108, 0.85),
        icon("next", 204, 71, color=GOLD),
        patch(222, 5, gems(GREEN_GEM, (0, 1), (0, 2)), gems(BLUE_GEM, (4, 0), (4, 1), (4, 2)), ghost),
    )


def clearing():
    row = [(column, 1) for column in range(8)]
    return (
        patch(
            62,
            8,
            gems(BLUE_GEM, (1, 2), (2, 2)),
            gems(RED_GEM, (6, 2), (7, 2), (0, 0)),
            [glow(*centre(*place), 32, GOLD) for place in row],
            gems(YELLOW_GEM, *row),
            sparkle(80, 40, 9),
            sparkle(204, 82, 8),
            text(5.5 * PITCH, 19, "+36", 30, GOLD, outline=darker(AMBER, 0.6), outline_width=4),
        ),
        icon("M-13 0H13M-8-5-13 0-8 5M8-5 13 0 8 5", 412, 48, color=PALE),
        icon("M0-13V13M-5-8 0-13 5-8M-5 8 0 13 5 8", 412, 92, color=PALE),
    )


def bonus_pair(left, right):
    """Two bonuses, each above a picture of what it does."""
    return [
        at(x, 0, token(name).placed(26, 71, 0.92), icon("next", 60, 71, 0.6, GOLD), at(122, 71, effect))
        for x, (name, effect) in ((58, left), (246, right))
    ]


def small_board(*parts):
    side = 3 * PITCH
    return at(0, 0, at(-side / 2, -side / 2 - 11, patch(0, 3, parts)), scale=0.76)


def stock_bonuses():
    ring = [(column, row) for column in range(3) for row in range(3) if (column, row) != (1, 1)]
    blast = at(*centre(1, 1), glow(0, 0, 40, AMBER), path(star_outline(24, 11, 8), AMBER), star(0, 0, 12, "#fff3b8"))
    swapped = (
        at(-46, -52, gems(RED_GEM, (0, 0), (1, 0), (2, 0), (3, 0), (4, 0)), scale=0.46, opacity=0.45),
        icon("down", 0, -14, 0.8, PALE),
        at(-46, 4, gems(GREEN_GEM, (0, 0), (0, 1), (1, 0)), gems(CYAN_GEM, (4, 0), (4, 1)), scale=0.46),
    )
    return bonus_pair(("Bomb", small_board(gems(BLUE_GEM, *ring), blast)), ("Exchange", swapped))


def score_bonuses():
    timed = (
        icon("clock", 0, -22, 1.6, PALE),
        text(0, 24, "+25 s", 28, GOLD, outline=darker(AMBER, 0.6), outline_width=4),
    )
    fading = gems(GREEN_GEM, (0, 0), (0, 2), (1, 2), opacity=0.3), gems(RED_GEM, (2, 0), (2, 1), opacity=0.3)
    struck = small_board(fading, glow(60, 60, 60, PURPLE), at(60, 60, BONUSES["Extra"][1], scale=3))
    return bonus_pair(("X3", timed), ("Extra", struck))


def help_page():
    """Shrunk a little, to keep clear of the Ready button below."""
    lessons = (placing(), clearing(), stock_bonuses(), score_bonuses())
    scale = 0.96
    page = [lesson(*numbered) for numbered in enumerate(lessons)]
    return Picture(440, 600, at(220 * (1 - scale), 0, page, scale=scale))


def declare(assets):
    pictures = {
        "board": Picture(96, 96, board(0, 0, 96, 96, 16)),
        "bgScore": score_box(RIM, 58),
        "bgBest": score_box(GOLD, 46),
        "bgNumber": Picture(28, 28, rect(0, 0, 28, 28, NIGHT, 9.3)),
        "iconGreat": cheer("Great!", BALL_COLORS[2]),
        "iconCool": cheer("Cool!", BALL_COLORS[5]),
        "iconNewBest": new_best(),
        "helpBlock": help_page(),
        **{f"icon{name}": token(name) for name in BONUSES},
        **{f"bonus{name}": counter(name) for name in ("X3", "Bomb", "Exchange")},
    }
    for name, picture in pictures.items():
        assets.picture(f"brick/{name}.png", picture)
