"""The egg shooter: a jungle by night, its cannon, its creatures and its score digits."""

import math
import random

from toolkit import *

from .buttons import BUTTONS

LEAF, BARK, HEMP, SCALES, INK = "#1f9d63", "#6b4230", "#d9a866", "#58cf6a", "#241a3d"
BRASS = linear((0, "#c8700c"), (0.3, "#fff3b4"), (0.55, "#ffcf3f"), (1, "#b8620a"), end=(1, 0))
BIRD_FRAMES = 16


def leaf(x, y, length, angle, color=LEAF):
    """Grows from (x, y), at an angle clockwise from straight up."""
    return at(
        x,
        y,
        path("M0 0C-17-10-13-30 0-42 13-30 17-10 0 0z", color),
        path("M0 0V-42C13-30 17-10 0 0z", darker(color, 0.22)),
        stroke("M0-2V-34", lighter(color, 0.3), 1),
        scale=length / 42,
        rotate=angle,
    )


def frond(x, y, length, angle, color, bend=1):
    """A fern that arches to the right, or with a bend of -1 to the left."""
    leaflets = []
    for step in range(2, 15):
        share = step / 14
        blade = path("M0 0Q-5-12 0-26Q5-12 0 0z", color)
        for side in (-62, 62):
            turn = share * 42 + side
            leaflets.append(at(40 * share**2, -100 * share, blade, scale=1.15 - share * 0.8, rotate=turn))
    stem = stroke("M0 0Q0-50 40-100", color, 1.6)
    return at(x, y, stem, leaflets, scale=(bend * length / 100, length / 100), rotate=angle)


def palm(x, top, color, lean):
    crown = [frond(x, top, 74, side * turn, color, side) for turn in (5, 42, 80) for side in (-1, 1)]
    return [stroke(f"M{x - lean} 720Q{x - lean} {top + 90} {x} {top}", color, 9), crown]


def jungle():
    """Dark and quiet, as the balls must stand out against it."""
    roll = random.Random(4).uniform
    stars = [circle(roll(0, 480), roll(0, 430), roll(0.5, 1.3), PALE, opacity=roll(0.2, 0.7)) for _ in range(70)]
    fireflies = [glow(roll(60, 420), roll(440, 660), roll(4, 8), "#d8ff8a", 0.6) for _ in range(14)]
    ferns = [
        frond(x, 700, roll(55, 85), side * roll(0, 40), "#11504d", side)
        for x in range(20, 480, 55)
        for side in (-1, 1)
    ]
    grass = [leaf(x, 690, roll(12, 22), roll(-35, 35), "#177a55") for x in range(0, 490, 7)]
    return Picture(
        480,
        800,
        rect(0, 0, 480, 800, linear((0, SKY_BOTTOM), (0.4, "#20256a"), (0.8, "#1b5570"))),
        stars,
        glow(335, 215, 130, PALE, 0.3),
        path("M338 182A34 34 0 1 0 366 230 28 28 0 0 1 338 182z", "#dfe4ff", opacity=0.6),
        glow(268, 452, 62, ORANGE, 0.35),
        path("M60 660Q200 570 244 456q24 9 48 0Q340 570 470 660z", "#1b2a5e"),
        path("M244 456q24 9 48 0l7 17-12-4-6 22-9-20-12 10-6-13-17 6z", linear("#d9703a", "#6a3a55"), opacity=0.8),
        path("M0 600Q70 550 160 596T330 590T480 570V800H0z", "#153358"),
        palm(105, 455, "#122c50", 26),
        palm(392, 490, "#122c50", -24),
        path("M0 650Q110 610 230 646T480 630V800H0z", "#0f2f48"),
        ferns,
        fireflies,
        grass,
        rect(0, 684, 480, 116, linear("#1c7d55", "#0c3a35")),
        [leaf(roll(0, 480), roll(705, 800), 13, roll(-40, 40), "#1d8559") for _ in range(70)],
    )


def soil():
    """The band that a banner lies on."""
    roll = random.Random(2).uniform
    pebbles = [
        ellipse(roll(0, 480), roll(22, 84), roll(4, 10), roll(2, 5), "#3a2c48", opacity=0.5)
        for _ in range(26)
    ]
    turf = [circle(x, 0, roll(7, 11), "#17694b") for x in range(0, 492, 12)]
    return Picture(480, 88, rect(0, 0, 480, 88, linear("#2a1d33", NIGHT)), pebbles, turf)


def wall():
    """Two trunks and a creeper, for the left side. The last three tenths of the picture lie over the field."""
    roll = random.Random(7).uniform
    wood = linear((0, darker(BARK, 0.65)), (0.65, BARK), (1, darker(BARK, 0.35)), end=(1, 0))
    grain = [
        stroke(f"M{roll(5, 43):.1f} {roll(-30, 790):.1f}q3 20 0 40t0 34", darker(BARK, 0.6), 1.6, opacity=0.6)
        for _ in range(60)
    ]

    def creeper(y):
        return 23 + 15 * math.sin(y / 38)

    vine = "M" + "L".join(f"{creeper(y):.1f} {y}" for y in range(-4, 808, 4))
    leaves = [
        leaf(creeper(y), y, roll(15, 21), (130 if index % 2 else -130) + roll(-25, 25))
        for index, y in enumerate(range(6, 800, 23))
    ]
    trunk = [rect(0, 0, 48, 800, wood), grain, stroke("M47 0V800", NIGHT, 2)]
    return Picture(120, 800, at(-12, 0, trunk), at(36, 0, trunk, stroke(vine, darker(LEAF, 0.3), 3.5), leaves))


def beam():
    wood = darker(BARK, 0.45)
    starts = (8, 10), (170, 44), (200, 8), (340, 14)
    grain = [stroke(f"M{x} {y}q30-3 60 0t60 0", darker(wood, 0.4), 1.2) for x, y in starts]
    return Picture(
        480,
        56,
        rect(0, 0, 480, 56, face(wood)),
        grain,
        rect(0, 51, 480, 5, darker(wood, 0.55)),
        rect(0, 50, 480, 1.5, HEMP, opacity=0.6),
    )


def rope():
    twists = [
        at(x, 6, ellipse(0, 0, 6.2, 3, RED if x // 8 % 6 < 2 else HEMP, stroke="#5a3418", stroke_width=0.8), rotate=-42)
        for x in range(0, 488, 8)
    ]
    return Picture(480, 12, rect(0, 3, 480, 6, "#5a3418"), twists)


def wheel(x, y):
    spokes = [stroke("M0-12V12", HEMP, 2.4, transform=f"rotate({turn})") for turn in (0, 60, 120)]
    tyre = circle(0, 0, 14, darker(BARK, 0.6), stroke="#b9763f", stroke_width=4.5)
    return at(x, y, tyre, spokes, circle(0, 0, 4, sphere(GOLD)))


def cannon():
    """A mortar; the loaded ball's centre is just above the middle of the top edge."""
    iron = linear((0, "#262c66"), (0.3, "#8590e0"), (0.6, "#4a53a8"), (1, "#1d2154"), end=(1, 0))
    return Picture(
        98,
        70,
        shadow(49, 65, 48, 5),
        rect(14, 46, 70, 13, face(BARK), 4),
        path("M25 14H73C80 40 70 60 49 60S18 40 25 14z", iron, stroke=NIGHT, stroke_width=1.2),
        ellipse(49, 11, 29, 10, BRASS, stroke="#7a3d08", stroke_width=1.2),
        ellipse(49, 9.5, 23, 6.5, NIGHT),
        star(49, 39, 10),
        wheel(18, 53),
        wheel(80, 53),
    )


def eye(x, y, radius):
    return at(x, y, circle(0, 0, 5, WHITE), circle(1.2, -0.6, 3, INK), circle(2.2, -1.8, 1.1, WHITE), scale=radius / 5)


def dinosaur_head(x, y, scale=1, rotate=0):
    """Looks to the right."""
    spikes = [at(*polar(12, turn), path("M-4 1L0-7 4 1z", AMBER), rotate=turn) for turn in (-15, -55, -95)]
    outline = "M-13 0C-13-16 8-17 11-6 24-8 27 11 12 12-2 15-13 12-13 0z"
    return at(
        x,
        y,
        spikes,
        path(outline, face(SCALES), stroke=darker(SCALES, 0.55), stroke_width=1.2),
        eye(1, -4, 4.6),
        circle(17, -1, 1, INK),
        circle(-4, 5, 2.8, "#ff8fa3", opacity=0.7),
        stroke("M4 5q7 5 15 1.5", INK, 1.3),
        scale=scale,
        rotate=rotate,
    )


def holder():
    """A small dinosaur that balances the next ball, over the top right corner, on its nose. The wall hides the left."""
    edge = {"stroke": darker(SCALES, 0.55), "stroke_width": 1.2}
    return Picture(
        98,
        70,
        shadow(72, 66, 25, 4),
        path("M62 48Q54 56 50 46 48 66 66 65z", darker(SCALES, 0.15), **edge),
        ellipse(73, 50, 15, 17, face(SCALES), **edge),
        ellipse(78, 53, 8, 12, "#f3f0b4"),
        ellipse(68, 66, 8, 3.5, SCALES, **edge),
        ellipse(84, 66, 7, 3.2, SCALES, **edge),
        stroke("M71 46l7 4", darker(SCALES, 0.25), 5),
        dinosaur_head(73, 26, 1, -24),
    )


def hatchling():
    shell = "M-23 4l8 7 7-9 8 9 8-9 7 9 8-7C25 40-25 40-23 4z"
    return Picture.centered(
        72,
        72,
        ellipse(-1, 6, 13, 14, darker(SCALES, 0.12)),
        stroke("M-11 3l-11-8M10 4l12-3", SCALES, 5.5),
        dinosaur_head(-3, -13, 1.1, -8),
        path(shell, sphere("#f6ecd2"), stroke="#a8926a", stroke_width=1.2),
        [circle(x, y, radius, TEAL, opacity=0.6) for x, y, radius in ((-11, 19, 3), (3, 24, 2.4), (13, 17, 2.8))],
    )


def bird(frame):
    """A parrot that faces right; its claws close 20 points below the centre."""
    beat = math.cos(2 * math.pi * frame / BIRD_FRAMES)

    def wing(x, lean, dim):
        plumes = [(38, BLUE), (29, GOLD), (19, RED)]
        feathers = [
            at(0, 0, ellipse(0, -length / 2, 5, length / 2, darker(color, dim)), rotate=turn)
            for length, color in plumes
            for turn in (-40, -26, -12, 2)
        ]
        return at(x, -2, at(0, 0, feathers, rotate=lean), scale=(1, 0.2 + 0.8 * beat))

    fan = (-32, BLUE), (-4, GOLD), (-18, RED)
    tail = [at(-14, 7, ellipse(-12, 0, 14, 3.4, color), rotate=turn + 4 * beat) for turn, color in fan]
    return Picture.centered(
        84,
        84,
        wing(5, 22, 0.35),
        tail,
        stroke("M-4 13l-2 8m-4 3l4-3 3 2M5 13l2 8m-3 2l3-2 4 3", AMBER, 2.2),
        at(0, 3, ellipse(0, 0, 19, 13, sphere(RED)), rotate=-18),
        circle(18, -9, 11.5, sphere(RED)),
        path("M26-15C38-16 41-5 35 1 34-4 30-5 26-4z", face(GOLD), stroke=shade(GOLD, 0.7), stroke_width=0.8),
        eye(20, -11, 4.4),
        wing(-1, 0, 0),
    )


def badge(sign):
    """In none of the balls' colours, as it covers most of its ball."""
    rim = circle(0, 0, 22, face(GOLD), stroke=shade(GOLD, 0.8), stroke_width=1.5)
    return Picture.centered(48, 48, rim, circle(0, 0, 18.5, face(WELL)), sign)


def glyph(character):
    return Picture.centered(22, 34, text(0, 0, character, 31, linear(WHITE, GOLD, AMBER), "#4a1c08", 4.5))


def arrow_body():
    return Picture(30, 128, path("M12 128L7 0H23L18 128z", linear((0, GOLD, 0.6), (1, WHITE, 0.15))))


def arrow_head():
    return Picture(44, 34, path("M22 2L41 32.5H3z", face(GOLD), stroke=shade(GOLD, 0.6), stroke_width=2, opacity=0.9))


def bar_filling():
    shine = rect(2.5, 6, 2.5, 130, WHITE, 1, opacity=0.4)
    return Picture(12, 142, rect(0, 0, 12, 142, linear("#6dea7c", GOLD, RED), 6), shine)


def declare(assets):
    pictures = {
        "blackLayer": soil(),
        "upwall": beam(),
        "leftwall": wall(),
        "rightwall": Picture(120, 800, wall().placed(60, 400, rotate=180)),
        "rop": rope(),
        "cannon1": holder(),
        "cannon2": cannon(),
        "bodyArrow": arrow_body(),
        "headArrow": arrow_head(),
        "bgProgress": Picture(20, 150, well(0, 0, 20, 150, 9, HEMP)),
        "progress": bar_filling(),
        "dinosaur": hatchling(),
        "signalMul": glyph("×"),
        "signalPlus": glyph("+"),
        "x_6": badge(stroke("M-9-1l9-9 9 9M-9 10l9-9 9 9", width=4.5)),
    }
    for factor in range(2, 6):
        pictures[f"x_{factor}"] = badge(text(0, 0, f"×{factor}", 26))
    for digit in "0123456789":
        pictures[f"num_{digit}"] = glyph(digit)
    for frame in range(BIRD_FRAMES):
        pictures[f"fly_{frame + 1}"] = bird(frame)
    for name in ("btnBack", "btnSoundOn", "btnSoundOff"):
        pictures[name] = Picture(48, 48, BUTTONS[name].placed(24, 24, 0.86))

    # A soft backdrop that is stretched anyway; at full size it would double the time that the game takes to open.
    assets.picture("egg/jungleback.jpg", Picture.centered(240, 400, jungle().placed(0, 0, 0.5)))
    for name, picture in pictures.items():
        assets.picture(f"egg/{name}.png", picture)
