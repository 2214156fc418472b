"""The solid things of the skeletal effects."""

from toolkit import *

WOOD = linear("#c9743a", "#7c3a1c")
PLANK_LINE = "#5a2812"
BRASS = linear("#fff0a8", "#ffc93c", "#e08a14")
POLISHED = linear((0, "#e08a14"), (0.25, "#fff3b4"), (0.5, "#ffcf3f"), (1, "#c8700c"), end=(1, 0))
EDGE = {"stroke": "#7a3d08", "stroke_width": 1.2}


def coin(x, y, radius):
    face = [
        circle(0, 0, 13, BRASS, stroke="#b8690c", stroke_width=1.4),
        circle(0, 0, 9.3, linear("#f0a81e", "#ffdf66")),
        path(star_outline(6.5, 3), "#fff6c4"),
    ]
    return at(x, y, face, scale=radius / 13)


def gem(color):
    return Picture.centered(
        30,
        28,
        path("M-8-11H8L14-3 0 13-14-3z", darker(color, 0.15), stroke=lighter(color, 0.6), stroke_width=1),
        path("M-8-11H8L14-3H-14z", lighter(color, 0.35)),
        path("M-6-3H6L0 13z", color),
        path("M0-11 6-3H-6z", lighter(color, 0.8)),
    )


def rivets(places):
    return [circle(x, y, 1.5, "#fff8d6", stroke="#b8690c", stroke_width=0.7) for x, y in places]


def chest_body():
    return Picture.centered(
        108,
        56,
        path("M-49-25H49L46 21Q46 25 42 25H-42Q-46 25-46 21z", WOOD, stroke=PLANK_LINE, stroke_width=1.5),
        stroke("M-47-6H47M-46 8H46", PLANK_LINE, 1.2, opacity=0.6),
        [rect(x, -25, 11, 50, BRASS, 2, **EDGE) for x in (-39, 28)],
        rect(-49, 18, 98, 8, BRASS, 3, **EDGE),
        rect(-52, -27, 104, 9, BRASS, 3, **EDGE),
        rivets((x, y) for x in (-33.5, 33.5) for y in (-10, 0, 10)),
        path("M-11-24H11V-6Q11 3 0 7Q-11 3-11-6z", BRASS, **EDGE),
        path("M-1.4-9-2.6-1H2.6L1.4-9A3.6 3.6 0 1 0-1.4-9z", "#4a1f0c"),
    )


def chest_lid():
    dome = "M-49 16V6Q-49-17-28-17H28Q49-17 49 6V16z"
    fittings = [
        stroke("M-49-6H49M-49 4H49", PLANK_LINE, 1.2, opacity=0.5),
        rect(-49, -14, 98, 5, WHITE, opacity=0.22),
        [rect(x, -19, 11, 36, BRASS, **EDGE) for x in (-39, 28)],
    ]
    return Picture.centered(
        108,
        40,
        path(dome, linear("#e08f4c", "#9a4c22"), stroke=PLANK_LINE, stroke_width=1.5),
        group(fittings, clip_path=clip(path(dome))),
        rect(-52, 11, 104, 8, BRASS, 3, **EDGE),
        rivets((x, y) for x in (-33.5, 33.5) for y in (-8, 3)),
        circle(0, 9, 8, BRASS, **EDGE),
        ball(0, 9, 5, RED),
    )


def chest_lid_inside():
    return Picture.centered(
        108,
        52,
        path("M-45 25-51-12Q-52-24-38-24H38Q52-24 51-12L45 25z", BRASS, **EDGE),
        path("M-39 25-44-10Q-45-17-36-17H36Q45-17 44-10L39 25z", linear("#5c1330", "#c8324e"), **EDGE),
    )


def hoard():
    heap = [(-12, -3), (6, -5), (22, 0), (-27, 3), (-3, 4), (35, 7), (14, 7), (-37, 9), (-17, 9)]
    return Picture.centered(96, 36, [coin(x, y, 9) for x, y in heap], gem(BALL_COLORS[5]).placed(-20, -4, 0.55, -20))


def trophy():
    handle = "M52-84C104-98 104-20 36-6"
    cup = "M-64-104H64C64-40 52-2 12 14Q8 40 26 54H-26Q-8 40-12 14C-52-2-64-40-64-104z"
    return Picture.centered(
        208,
        236,
        [at(0, 0, stroke(handle, "#a85a0a", 15), stroke(handle, BRASS, 11), scale=(side, 1)) for side in (-1, 1)],
        path(cup, POLISHED, stroke="#a85a0a", stroke_width=2),
        stroke("M-48-86C-47-56-42-34-30-18", WHITE, 6, opacity=0.55),
        rect(-71, -114, 142, 16, POLISHED, 8, stroke="#a85a0a", stroke_width=2),
        rect(-19, 12, 38, 11, POLISHED, 5.5, stroke="#a85a0a", stroke_width=2),
        at(0, -50, path(star_outline(29, 13.5), "#b8690c"), at(0, -2, path(star_outline(27, 12.5), "#fff8d6"))),
        rect(-38, 52, 76, 13, POLISHED, 5, stroke="#a85a0a", stroke_width=2),
        rect(-52, 64, 104, 42, face(PURPLE), 7, stroke=darker(PURPLE, 0.5), stroke_width=2),
        rect(-62, 102, 124, 13, face(darker(PURPLE, 0.25)), 5, stroke=darker(PURPLE, 0.5), stroke_width=2),
        rect(-28, 73, 56, 21, BRASS, 4),
        [path(star_outline(6, 2.8), "#a85a0a", transform=f"translate({x} 84)") for x in (-16, 0, 16)],
    )


def laurel():
    """A left branch that grows from the bottom right corner."""
    leaf = path("M0 0Q-11-15 0-34Q11-15 0 0z", BRASS, stroke="#a85a0a", stroke_width=1.2)
    angles = range(284, 200, -14)
    leaves = [at(*polar(130, angle), leaf, rotate=angle + 90 + lean) for angle in angles for lean in (-34, 26)]
    stem = "M{:.1f} {:.1f}A130 130 0 0 1 {:.1f} {:.1f}".format(*polar(130, 196), *polar(130, 286))
    return Picture(140, 210, at(166, 76, stroke(stem, "#d98a18", 3.5), leaves))


PROPS = {
    "star": Picture.centered(64, 64, star(0, 1, 28)),
    "coin": Picture.centered(30, 30, coin(0, 0, 13)),
    "ruby": gem(BALL_COLORS[0]),
    "sapphire": gem(BALL_COLORS[5]),
    "paper": Picture.centered(12, 18, path("M-5-8Q0-6 5-8V7Q0 9-5 7z", linear(WHITE, "#d4d4e0"))),
    "chestBody": chest_body(),
    "chestLid": chest_lid(),
    "chestLidInside": chest_lid_inside(),
    "hoard": hoard(),
    "trophy": trophy(),
    "laurel": laurel(),
}
