"""The six ball skins. Each draws colour number `index` around (0, 0), within a square of 64."""

from toolkit import *

INK = "#241a3d"


def glossy(index):
    return [shadow(0, 27, 22, 5), ball(0, 0, 30, BALL_COLORS[index])]


def marble(index):
    color = BALL_COLORS[index]
    is_white = index == len(BALL_COLORS) - 1
    band, thread = ("#59628f", "#9aa3c9") if is_white else (lighter(color, 0.75), shade(color, 0.5))
    waves = [(-13, 3, band), (-6.5, 1.8, thread), (0, 5, band), (6.5, 1.8, thread), (13, 3, band)]
    stripes = at(0, 0, [stroke(f"M-36 {y - 3}q18 16 36 3t36 3", ink, width) for y, width, ink in waves], rotate=-32)
    rounding = radial((0.5, NIGHT, 0), (1, NIGHT, 0.5), center=(0.4, 0.34), radius=0.7)
    markings = [group(stripes, clip_path=clip(circle(0, 0, 30))), circle(0, 0, 30, rounding)]
    return [shadow(0, 27, 22, 5), ball(0, 0, 30, color, markings)]


def gem(index):
    color = BALL_COLORS[index]
    facets = (lighter(color, 0.5), shade(color, 0.25), shade(color, 0.5), lighter(color, 0.18))
    return [
        group(
            rect(-32, -32, 64, 64, color),
            [at(0, 0, path("M-32-32H32L0 0z", tone), rotate=90 * side) for side, tone in enumerate(facets)],
            clip_path=clip(rect(-31.5, -31.5, 63, 63, radius=8)),
        ),
        rect(-21, -21, 42, 42, linear(shade(color, 0.1), lighter(color, 0.22), end=(1, 1)), 3),
        path("M-21 6V-18q0-3 3-3H6z", WHITE, opacity=0.22),
        rect(-21, -21, 42, 42, radius=3, stroke=WHITE, stroke_opacity=0.35),
        rect(-31, -31, 62, 62, radius=7.5, stroke=shade(color, 0.7), stroke_opacity=0.7),
        sparkle(-19, -19, 7),
    ]


def bubble(index):
    """The middle is the deepest part, for the white number that lies on it."""
    color = BALL_COLORS[index]
    red, green, blue = channels(color)
    brightness = (0.3 * red + 0.6 * green + 0.1 * blue) / 255
    deep = shade(color, max(0.12, brightness - 0.42))
    return [
        circle(0, 0, 30.5, radial((0.45, deep), (0.86, color), (1, lighter(color, 0.4)))),
        circle(0, 0, 30.2, stroke=lighter(color, 0.6), stroke_width=1.2),
        stroke("M-23-10A25 25 0 0 1-9-23.3", width=3.6, opacity=0.8),
        circle(-2, -25, 1.8, WHITE, opacity=0.8),
        stroke("M23 11A25.5 25.5 0 0 1 11 23", width=2, opacity=0.35),
    ]


def _flower():
    notches = [polar(15, 36 + 72 * petal) for petal in range(6)]
    return "M%.2f %.2f" % notches[0] + "".join("A10.6 10.6 0 1 1 %.2f %.2f" % notch for notch in notches[1:]) + "z"


# The outline of each colour, and how far it moves down to look centred.
SHAPES = (
    ("M0 26C-14 15-27 6-27-9c0-17 21-20 27-5 6-15 27-12 27 5C27 6 14 15 0 26z", 0),
    ("M0-28 23 0 0 28-23 0z", 0),
    ("M0-26 27 22H-27z", 0),
    (star_outline(28.5, 14.5), 2.5),
    (_flower(), 1.5),
    ("M0-28C8-16 20-6 20 8A20 20 0 0 1-20 8C-20-6-8-16 0-28z", 0),
    ("M-22-22H22V22H-22z", 0),
    ("M-8-26H8V-8H26V8H8V26H-8V8H-26V-8H-8z", 0),
    ("M0-26a26 26 0 1 0 .01 0zM0-13a13 13 0 1 1-.01 0z", 0),
)


def shape(index):
    color = BALL_COLORS[index]
    outline, drop = SHAPES[index]
    body = radial((0, lighter(color, 0.5)), (0.45, color), (1, shade(color, 0.35)), center=(0.4, 0.3), radius=0.8)
    return at(
        0,
        drop,
        path(outline, stroke=shade(color, 0.65), stroke_width=6.5),
        path(outline, body, stroke=body, stroke_width=3.5),
        group(gloss(-5, -14, 20, 13, opacity=0.7), clip_path=clip(path(outline))),
    )


def _eye(x, size=1):
    iris = [circle(0.4, 0.8, 3.9, INK), circle(-0.9, -0.9, 1.4, WHITE)]
    return at(x, -4, ellipse(0, 0, 6.2, 7.2, WHITE, stroke=INK, stroke_width=0.8), iris, scale=size)


def _line(outline):
    return stroke(outline, INK, 2.8)


EYES = [_eye(-10), _eye(10)]
SMILE = _line("M-9 11q9 9 18 0")
LAUGH = [path("M-12 8H12C11 24-11 24-12 8z", INK), path("M-6 18q6-7 12 0q-6 4-12 0", "#ff7d94")]
FACES = (
    [EYES, _line("M-17-15-4-10M17-15 4-10M-7 16q7-6 14 0")],
    [EYES, SMILE],
    [_eye(-10), _line("M5-3q5-6 11 0"), path("M0 15v4a4.5 4.5 0 0 0 9 0v-7z", "#ff5d7d"), SMILE],
    [_line("M-16-2q6-9 12 0M4-2q6-9 12 0"), LAUGH],
    [
        path("M-22-10H22v4h-2C20 7 3 7 2-5H-2C-3 7-20 7-20-6h-2z", INK),
        stroke("M-15-3l4-4M7-3l4-4", width=1.6, opacity=0.7),
        _line("M-6 15q9 3 15-4"),
    ],
    [_eye(-10, 1.15), _eye(10, 1.15), ellipse(0, 15, 4.5, 5.5, INK)],
    [EYES, path("M-13 9H13C12 23-12 23-13 9z", WHITE, stroke=INK, stroke_width=2), stroke("M-4 9v9M4 9v9", INK, 1.2)],
    [[ellipse(x, 8, 5.5, 3.5, "#ff3d7f", opacity=0.6) for x in (-18, 18)], EYES, _line("M-7 10q3.5 6 7 0q3.5 6 7 0")],
    [_line("M-16-3q6 7 12 0M4-3q6 7 12 0M-4 13q4 3 8 0")],
)


def smiley(index):
    head = circle(0, 0, 30, sphere(BALL_COLORS[index]))
    return [shadow(0, 27, 22, 5), head, gloss(-8, -20, 11, 5.5, opacity=0.7), FACES[index]]


SKINS = (glossy, marble, gem, bubble, shape, smiley)


def skin_ball(skin, index):
    return Picture.centered(64, 64, SKINS[skin](index))
