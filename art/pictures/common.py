"""Grounds, bars and markers that several screens share."""

from toolkit import *

BOKEH = (
    *((120, 310, 20), (369, 405, 44), (79, 92, 18), (10, 411, 49), (469, 296, 62), (30, 227, 47), (274, 368, 31)),
    *((399, 176, 20), (134, 219, 15), (424, 656, 30), (409, 278, 26), (84, 317, 32), (321, 749, 37), (44, 620, 35)),
)
GLINTS = ((58, 142, 4), (432, 118, 3), (452, 486, 4), (26, 528, 3), (150, 716, 4), (392, 742, 3), (236, 672, 2.5))


def night_sky():
    return Picture(
        480,
        800,
        rect(0, 0, 480, 800, linear((0, SKY_TOP), (0.55, SKY_MIDDLE), (1, SKY_BOTTOM))),
        circle(240, 330, 380, radial((0, "#6f7bff", 0.28), (1, "#6f7bff", 0))),
        [circle(*disc, "#9aa4ff", fill_opacity=0.045) for disc in BOKEH],
        [sparkle(*glint, PALE, opacity=0.3) for glint in GLINTS],
    )


def hand():
    """A glove that points up; the fingertip is at the top, 0.4 of the way across."""
    outline = (
        "M14 33V7.5a5 5 0 0 1 10 0V22a3.7 3.7 0 0 1 7.4 1.5a3.5 3.5 0 0 1 7 2a3.3 3.3 0 0 1 6.6 2"
        "V37q0 7-5 13H18C12 44 7 38 3.5 32.5a4.3 4.3 0 0 1 7-4.5z"
    )
    edge = {"stroke": "#1d2160", "stroke_width": 2}
    return Picture(
        48,
        60,
        path(outline, linear((0.3, WHITE), (1, "#cdd4f6"), end=(1, 1)), **edge),
        stroke("M24 22v7M31.4 23.5v6.5M38.4 25.5v6M14 33v3", "#1d2160", 1.6),
        rect(16, 49, 26, 9, face(AMBER), 3, **edge),
    )


def puff():
    clouds = ((0, 0, 24), (-13, 4, 17), (13, 5, 17), (-7, -11, 17), (9, -10, 16), (0, 13, 16))
    return Picture.centered(64, 64, [circle(*cloud, radial((0.3, WHITE, 0.6), (1, WHITE, 0))) for cloud in clouds])


def bar(width, height, fill, **style):
    return Picture(width, height, rect(0.5, 0.5, width - 1, height - 1, fill, (height - 1) / 2, **style))


def white_box(side, radius=0):
    return Picture(side, side, rect(0, 0, side, side, WHITE, radius))


def declare(assets):
    tintable = linear((0.4, WHITE), (1, "#d2d2d2"))
    knob = [circle(0, 1.5, 14.5, NIGHT, opacity=0.5), circle(0, 0, 14, linear(WHITE, PALE)), circle(0, 0, 5.5, INDIGO)]
    pictures = {
        "bgWhite": white_box(32),
        "bgDark": Picture(32, 32, rect(0, 0, 32, 32, NIGHT)),
        "bgProgress": bar(336, 24, tintable),
        "bgProgressWhite": bar(384, 16, WHITE),
        "progress": bar(190, 12, tintable),
        "progress_bg": bar(384, 16, WELL, stroke=INDIGO),
        "bgProgressEvent": bar(300, 14, NIGHT, stroke=INDIGO),
        "progressEvent": bar(300, 14, linear(GOLD, ORANGE)),
        "dot": Picture.centered(32, 32, knob),
        "iconHand": hand(),
        "smoke": puff(),
        "stars": Picture.centered(24, 24, star(0, 1, 12)),
    }
    for name, picture in pictures.items():
        assets.both(f"{name}.png", picture)
    assets.picture("bgWhite.jpg", white_box(32))
    assets.picture("lobby_background.png", night_sky())
