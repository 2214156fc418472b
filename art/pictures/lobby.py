"""The logo, the lobby's mode buttons and the icons of the mini-game menu."""

from toolkit import *

RED_BALL, BLUE_BALL, GREEN_BALL, YELLOW_BALL, VIOLET_BALL, CYAN_BALL, ORANGE_BALL, PINK_BALL, WHITE_BALL = BALL_COLORS


def logo():
    def name(y, fill, outline, width):
        return text(180, y, "Kavrin", 100, fill, outline, width)

    line = (RED_BALL, YELLOW_BALL, GREEN_BALL, BLUE_BALL, VIOLET_BALL)
    return Picture(
        360,
        200,
        name(78, NIGHT, NIGHT, 20),
        name(70, PANEL, RIM, 19),
        name(70, PANEL, PANEL, 15),
        name(74, darker(ORANGE, 0.3), darker(ORANGE, 0.3), 3),
        name(70, linear(WHITE, GOLD, AMBER), None, 0),
        well(46, 134, 268, 58, 28, INDIGO),
        (ball(76 + 52 * index, 163, 22, color) for index, color in enumerate(line)),
        sparkle(40, 34, 15),
        sparkle(322, 50, 10),
        sparkle(338, 26, 6, GOLD),
    )


def stopwatch():
    dial = circle(0, 0, 21, WHITE), stroke("M0-13V0l9 6", darker(BLUE, 0.5), 4.5)
    return ball(0, 0, 20, CYAN_BALL, dial)


def pixel_ball():
    """A ball as an early screen would have shown it."""
    rows = "..####..", ".#oo###.", "#oo####x", "#o#####x", "#######x", "######xx", ".####xx.", "..xxxx.."
    shades = {"#": lighter(SLATE, 0.7), "o": WHITE, "x": lighter(SLATE, 0.15)}
    return [
        rect(4.5 * (column - 4), 4.5 * (row - 4), 4.5, 4.5, shades[mark])
        for row, marks in enumerate(rows)
        for column, mark in enumerate(marks)
        if mark in shades
    ]


def brick_wall():
    bricks = (-16, -15, 15), (1, -15, 15), (-16, -4.5, 7), (-7, -4.5, 14), (9, -4.5, 7), (-16, 6, 15), (1, 6, 15)
    return [rect(x, y, width, 9, face(ORANGE_BALL), 2) for x, y, width in bricks]


def ball_cluster():
    places = (-9, -9, PINK_BALL), (9, -9, YELLOW_BALL), (-9, 9, GREEN_BALL), (9, 9, RED_BALL)
    return [ball(x, y, 9, color) for x, y, color in places]


def crossed_swords():
    sword = path("M0-22 4-16V8h-8v-24z", face(WHITE_BALL)), stroke("M-7 9H7M0 10v9", GOLD, 4)
    return at(0, 0, sword, rotate=42), at(0, 0, sword, rotate=-42)


def mode_button(words, color, emblem):
    return button(
        260,
        68,
        color,
        rect(-122, -27, 244, 24, linear((0, WHITE, 0.2), (1, WHITE, 0)), 15),
        circle(-92, 1, 25.5, lighter(color, 0.4), opacity=0.6),
        circle(-92, 0, 25, darker(color, 0.5)),
        at(-92, 0, emblem),
        caption(20, 0, words, 28, color),
        group(icon("next", 109, 0, 0.7), opacity=0.55),
    )


def number_tile(x, y, side, color, number):
    half = side / 2
    return slab(x - half, y - half, side, side, color, side * 0.22, 2), caption(x, y - 1, number, side * 0.6, color)


def game_icon(color, *parts):
    """A framed window on a game, with parts drawn around its centre."""
    return button(84, 84, color, rect(-35, -33, 70, 66, NIGHT, 15), parts)


def pop_icon():
    tiles = (-14, -13, GREEN), (14, -13, GREEN), (-14, 15, GREEN)
    burst = path(star_outline(20, 13, 10), face(AMBER), stroke=GOLD), caption(0, 0, "4", 20, ORANGE)
    return game_icon(GREEN, (number_tile(x, y, 26, color, "3") for x, y, color in tiles), at(14, 13, burst))


def twenty_icon():
    tiles = number_tile(-16, 15, 27, TEAL, "7"), number_tile(15, 15, 27, RED, "8")
    dragged = at(-8, -13, number_tile(0, 0, 29, TEAL, "7"), rotate=-12)
    return game_icon(BLUE, tiles, dragged, sparkle(20, -17, 9, GOLD))


def bubble_icon():
    places = (0, -15, PINK_BALL, "4"), (-16, 13, BLUE_BALL, "2"), (16, 13, BLUE_BALL, "2")
    return game_icon(PURPLE, (ball(x, y, 15.5, color, caption(0, 1, n, 36, color)) for x, y, color, n in places))


def drop_icon():
    trail = rect(2, -32, 26, 22, linear((0, PURPLE, 0), (1, PURPLE, 0.7)))
    landed = number_tile(-15, 17, 26, BLUE, "4"), number_tile(15, 17, 26, PURPLE, "8")
    return game_icon(ORANGE, trail, landed, number_tile(15, -13, 26, PURPLE, "8"), icon("download", -15, -15, 0.8, GOLD))


def bomb_icon():
    fuse = at(-4, 7, rect(-6, -26, 12, 10, SLATE, 2), stroke("M0-26q0-7 7-8", WHITE_BALL, 2.5), rotate=35)
    return game_icon(RED, glow(0, 2, 33, RED, 0.7), fuse, ball(-4, 7, 20, "#474e85"), sparkle(22, -17, 11, GOLD))


def block_icon():
    rows = "a..", "abb", "aab"
    colors = {"a": CYAN_BALL, "b": ORANGE_BALL}
    return game_icon(
        TEAL,
        (
            slab(-29 + 20 * column, -29 + 20 * row, 18, 18, colors.get(mark, CELLS[0]), 4, 2)
            for row, marks in enumerate(rows)
            for column, mark in enumerate(marks)
        ),
    )


def old_edition_icon():
    line = (ball(21 * step, -20 * step, 9.5, RED_BALL) for step in (-1, 0, 1))
    return game_icon(SLATE, cells(-31.5, -30.5, 3, 3, 20.7, 2, 4), line)


def declare(assets):
    assets.picture("logo.png", logo())
    assets.picture("iconGame.png", icon_button("grid", ORANGE_BALL, 60, filled=True))
    assets.picture("iconLineOld.png", old_edition_icon())

    modes = {
        "btnNormal": ("Normal", GREEN, ball(0, 0, 20, YELLOW_BALL)),
        "btnTime": ("Time", BLUE, stopwatch()),
        "btnOldVersion": ("Old Look", SLATE, pixel_ball()),
        "btnLevel": ("Level", ORANGE, star(0, 1, 21)),
        "btnBlock": ("Block", PURPLE, brick_wall()),
        "btnExtra": ("Extra", TEAL, ball_cluster()),
        "btnBattle": ("Battle", RED, crossed_swords()),
    }
    for name, mode in modes.items():
        assets.picture(f"{name}.png", mode_button(*mode))

    games = {
        "iconPop": pop_icon(),
        "icon24": twenty_icon(),
        "iconBubble": bubble_icon(),
        "iconDrop": drop_icon(),
        "iconGameBomb": bomb_icon(),
        "iconBlock": block_icon(),
    }
    for name, picture in games.items():
        assets.picture(f"{name}.png", picture)
