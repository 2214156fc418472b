"""The bomb finder's cells, faces, level menu and tutorial."""

from toolkit import *

from .common import hand
from .number_puzzles import bomb

# Bright enough for the dark ground of an opened cell.
NUMBER_COLORS = ("#62b6ff", "#4fe383", "#ff6b78", "#cf94ff", "#ffab45", "#3ee6f0", "#ff9fd3", "#f1f4fb")
# The screen darkens its bars and cells with grey tints, which turn this into shades of the night.
UNDER_GREY = "#9c9cff"
FEATURES = "#5a3208"


def cover():
    """The lid of a closed cell."""
    sheen = linear((0, WHITE, 0.26), (1, WHITE, 0.02))
    return Picture(80, 80, slab(1, 1, 78, 78, "#4a63e8", radius=15, lip=6), rect(6, 5.5, 68, 30, sheen, 11))


def ground():
    """What lies under the lid."""
    return Picture(80, 80, rect(2, 2, 76, 76, linear("#8484e0", UNDER_GREY), 14))


def cross():
    outline = "M-14-14 14 14M14-14-14 14"
    return Picture.centered(44, 44, stroke(outline, WHITE, 11), stroke(outline, face(RED), 7.5))


def number(value, color):
    fill = linear(lighter(color, 0.35), color)
    return Picture.centered(44, 44, text(0, 0, str(value), 52, fill, outline="#1c1c26", outline_width=4.5))


def flag():
    edge = {"stroke": NIGHT, "stroke_width": 1.4}
    return Picture(
        44,
        44,
        path("M3 43q1-7 11-7t11 7z", face("#3a3f5e"), **edge),
        rect(12, 2, 4, 36, face("#f1f4fb"), 2, **edge),
        path("M16 3C24 1 30 9 42 12 33 19 25 19 16 25z", linear("#ff6b78", "#e01e3c"), **edge),
        stroke("M19.5 7q5 0 10 3", WHITE, 1.8, opacity=0.55),
    )


def smiley(*features):
    head = [circle(0, 1.5, 24, "#8a4d08"), circle(0, -0.5, 24, sphere("#ffd32a")), gloss(-8, -16, 9, 4.5, opacity=0.6)]
    return Picture.centered(52, 52, head, features)


def smiling():
    eyes = [ellipse(x, -6, 2.8, 4.2, FEATURES) for x in (-8, 8)]
    return smiley(eyes, stroke("M-12 6q12 14 24 0", FEATURES, 3))


def cool():
    lens = [path("M2-11H19V-5q-1 8-9 8T2-5z", linear("#3a3f5e", NIGHT)), stroke("M7-7l3 5", PALE, 1.6)]
    return smiley(stroke("M-22-10H22", NIGHT, 2.6), lens, at(-21, 0, lens), stroke("M-9 11q11 8 20-2", FEATURES, 3))


def crying():
    tear = path("M0-6Q5 1 4 4A4.2 4.2 0 0 1-4 4Q-5 1 0-6z", face("#4fb4ff"), stroke=WHITE, stroke_width=0.8)
    eyes = stroke("M-14-5q5 3 10-3M14-5q-5 3-10-3", FEATURES, 2.8)
    return smiley(eyes, path("M-8 15a8 9 0 0 1 16 0z", FEATURES), at(-15, 5, tear), at(15, 5, tear))


def speech_bubble(mirrored):
    """The tail is in the bottom right corner, or mirrored in the bottom left."""
    outline = "M18 2H198a16 16 0 0 1 16 16V76q0 12 4 22-10-2-20-10H18A16 16 0 0 1 2 72V18A16 16 0 0 1 18 2z"
    shape = path(outline, linear("#262a78", NIGHT), stroke=GOLD, stroke_width=2.5)
    return Picture(220, 100, at(220, 0, shape, scale=(-1, 1)) if mirrored else shape)


def slanted_hand():
    """The fingertip is a tenth of the way in from the top left corner."""
    return Picture(76, 76, at(7.6, 7.6, hand().placed(5, 27), rotate=-38, scale=1.05))


def cell_frame():
    def ring(**style):
        return rect(-49, -49, 98, 98, radius=18, **style)

    halo = ring(stroke=AMBER, stroke_width=8, filter=blur(3))
    return Picture.centered(120, 120, halo, ring(stroke=GOLD, stroke_width=5))


def declare(assets):
    # Every part of a cell is declared here, so that they share a page and a board takes one draw call.
    assets.frame("bgMaskCell.png", cover())
    assets.frame("bgNumber2.png", ground())
    assets.frame("iconBomb.png", Picture(44, 44, bomb(22, 22)))
    assets.frame("iconX.png", cross())
    assets.frame("iconFlag.png", flag())
    for value, color in enumerate(NUMBER_COLORS, 1):
        assets.frame(f"num_{value}.png", number(value, color))

    ripple = circle(0, 0, 57, radial((0.5, GOLD, 0), (1, GOLD, 0.5)), stroke=WHITE, stroke_width=4)
    pictures = {
        "iconSmile": smiling(),
        "iconGlasses": cool(),
        "iconCry": crying(),
        "brickWhite": Picture(30, 30, rect(0, 0, 30, 30, linear(UNDER_GREY, "#7f7fff"), 4)),
        "btnWhite": Picture(480, 50, rect(0, 0, 480, 50, WHITE)),
        "common_btn_gray": Picture(180, 80, slab(1, 1, 178, 78, "#14163a", radius=16, lip=3)),
        "common_panel_background": Picture(200, 200, panel(0, 0, 200, 200)),
        "bgBubble": speech_bubble(mirrored=False),
        "bgBubbleLeft": speech_bubble(mirrored=True),
        "btnNext": text_button(120, 52, "Next"),
        "hand1": slanted_hand(),
        "ce2ll": cell_frame(),
        "touchEffect": Picture.centered(120, 120, ripple),
    }
    for name, picture in pictures.items():
        assets.picture(f"{name}.png", picture)
