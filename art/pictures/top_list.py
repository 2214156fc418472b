"""The mode panel: the rows of its top list, avatars with their badges, and the name dialog."""

from toolkit import *

SILVER, BRONZE = "#c9d3ea", "#dd8b52"
MEDALS = (GOLD, SILVER, BRONZE)
ROW_TINTS = ("#9c6410", "#4f609e", "#833c26")
BADGE_LEVELS = 20
INK = "#2a1f45"


def mirrored(*parts):
    return parts, at(0, 0, parts, scale=(-1, 1))


def eye(x, y, radius=3.6):
    return circle(x, y, radius, INK), circle(x + radius * 0.3, y - radius * 0.35, radius * 0.35, WHITE)


def cat():
    return (
        mirrored(path("M6-17 23-27 24-3z", ORANGE), path("M13-16 20-21 21-10z", "#ffc9c2")),
        ellipse(0, 5, 26, 23, face(AMBER)),
        ellipse(0, 15, 13, 10, "#fff3e0"),
        mirrored(eye(11, 2), stroke("M0 12q1 7 7 4", INK, 1.6), stroke("M17 11l11-2M17 15l10 2", WHITE, 1.2)),
        path("M-3.5 8h7L0 12z", RED),
    )


def panda():
    return (
        mirrored(circle(19, -16, 9, INK)),
        ellipse(0, 4, 26, 24, face("#f2f4ff")),
        mirrored(at(11, 2, ellipse(0, 0, 6.5, 8.5, INK), rotate=-25), circle(10.5, 1, 2.4, WHITE)),
        ellipse(0, 12, 4.5, 3, INK),
        stroke("M-5 19q5 4 10 0", INK, 1.8),
    )


def frog():
    return (
        ellipse(0, 8, 28, 20, face(BALL_COLORS[2])),
        mirrored(circle(13, -11, 11, lighter(BALL_COLORS[2], 0.2)), circle(13, -11, 7.5, WHITE), eye(12, -10, 4.2)),
        mirrored(circle(20, 10, 4, BALL_COLORS[7], opacity=0.7)),
        stroke("M-13 10q13 13 26 0", INK, 2.4),
    )


def robot():
    return (
        stroke("M0-16v-8", SILVER),
        circle(0, -25, 4, RED),
        mirrored(rect(20, -2, 8, 14, SLATE, 3)),
        rect(-23, -16, 46, 42, face(SILVER), 12),
        rect(-17, -8, 34, 17, INK, 8),
        mirrored(circle(8, 0.5, 4, BALL_COLORS[5])),
        stroke("M-8 17H8", INK, 2.6),
    )


def avatar(ground, portrait):
    return Picture.centered(72, 72, circle(0, 0, 35, face(ground)), portrait)


def badge(level):
    """A ring for the avatar: plain at level 0, then ever more studs, and a crown for the best three."""
    place = BADGE_LEVELS - level
    color = MEDALS[place - 1] if place <= len(MEDALS) else (SLATE, TEAL, GREEN, BLUE, PURPLE)[(level + 3) // 4]
    count = 0 if level == 0 else (level - 1) % 4 + 1
    studs = [circle(*polar(37, 180 + 22 * (index - (count - 1) / 2)), 4.5, sphere(GOLD)) for index in range(count)]
    crown = path("M-14-29-18-42-8-36 0-43 8-36 18-42 14-29z", face(color), stroke=darker(color, 0.5))
    return Picture.centered(
        88,
        88,
        circle(0, 0, 37, stroke=darker(color, 0.55), stroke_width=8),
        circle(0, 0, 37, stroke=face(color), stroke_width=5),
        crown if place <= len(MEDALS) else studs,
    )


def medal(x, y, radius, color, *parts):
    rosette = path(star_outline(26, 23, 14), face(color), stroke=darker(color, 0.4), stroke_width=1.5)
    return at(x, y, rosette, circle(0, 0, 18.5, darker(color, 0.3)), parts, scale=radius / 27)


def row(tint, rim):
    fill = linear((0, tint), (0.55, "#2c3180"), (1, CELLS[0]), end=(1, 0))
    return Picture(383, 56, rect(1, 1, 381, 54, fill, 14, stroke=rim, stroke_width=1.5))


def you_are_top():
    """The rank is written on the medal."""
    band = linear(darker(PURPLE, 0.45), darker(PURPLE, 0.1), darker(PURPLE, 0.45), end=(1, 0))
    return Picture(
        480,
        160,
        rect(0, 42, 480, 96, band),
        (rect(0, y, 480, 4, face(GOLD)) for y in (40, 136)),
        text(182, 90, "YOU ARE TOP", 48, linear(WHITE, GOLD), darker(PURPLE, 0.7), 7),
        glow(410, 90, 70, GOLD, 0.7),
        medal(410, 90, 62, AMBER, circle(0, 0, 18.5, sphere(darker(RED, 0.15)))),
        (star(182 + 44 * step, 34 - 8 * (step == 0), 24 - 7 * abs(step)) for step in (-1, 1, 0)),
        sparkle(462, 36, 12),
        sparkle(352, 142, 8),
    )


def declare(assets):
    def top(name, picture):
        assets.file(f"Board/table/top/{name}.png", picture)

    top("popup", Picture(96, 96, rect(1, 1, 94, 94, "#03041a", 20, stroke=RIM, stroke_width=2)))
    top("bgTop1", Picture(120, 120, panel(0, 0, 120, 120)))
    top("btnEdit", icon_button("edit", size=36))
    top("youAreTop", you_are_top())
    top("bgCell", row(PANEL, darker(INDIGO, 0.15)))
    for place, color in enumerate(MEDALS, 1):
        top(f"bgCell{place}", row(ROW_TINTS[place - 1], color))
        top(f"rank{place}", Picture(56, 56, medal(28, 28, 27, color, caption(0, 0, str(place), 28, color))))

    for index, portrait in enumerate(((TEAL, cat()), (RED, panda()), (PURPLE, frog()), (BLUE, robot()))):
        assets.file(f"Board/table/avatar/avatar_{index}.png", avatar(*portrait))
    for level in range(BADGE_LEVELS):
        assets.file(f"Board/table/avatar/level{level}.png", badge(level))

    assets.file("Board/table/bgSubResult.png", Picture(60, 40, well(0, 0, 60, 40, 12, RIM)))
    assets.file("Board/table/btnClose.png", icon_button("close", RED))
    play = icon("play", -40, 0, 1.1, filled=True), caption(16, 0, "Play", 32, GREEN)
    assets.picture("btnPlay.png", button(140, 76, GREEN, play))
