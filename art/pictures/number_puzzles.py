"""The tiles of the number puzzles, and the furniture of the drop and pop games."""

from toolkit import *

TILE = 80
GRAND_TILE = 116

# These follow getColorTwenty and, from 10 up, getColorMerge, so that a tile's sparks match it.
TILE_COLORS = (
    "#87a251 #ff3334 #38aa38 #ffcc00 #32ccfe #ff679a #c75f3c #bf43bf #cbcc66 #ff6600 #669acc #969696 #8a495f "
    "#99cc33 #ff9934 #ff3366 #4b78cd #ff339a #3533ff #ff3357 #813b28 #753f92 #387928 #cccccc #375896"
).split()
GRAND_COLORS = "#b21819 #2d12b0 #75c28c #cbb883 #8b77c4 #ffd233 #8bff33 #30ffff #8f08f1 #ff3857".split()


def tile(color, inset=0.5):
    """A slab with a sheen across its upper half and a plain middle for the number."""
    side = TILE - 2 * inset
    sheen = linear((0, WHITE, 0.34), (1, WHITE, 0.02))
    return Picture(
        TILE,
        TILE,
        slab(inset, inset, side, side, color, radius=15, lip=5),
        rect(inset + 4, inset + 3.5, side - 8, side * 0.42, sheen, 11.5),
        stroke(f"M{inset + 9} {inset + 18}q1-8 9-9", WHITE, 2.6, opacity=0.7),
    )


def tile_glaze(inset=2):
    """Lies over a tinted tile: a tint can only darken, so the light has to come from a second picture."""
    side = TILE - 2 * inset
    milk = linear((0, WHITE, 0.4), (0.5, WHITE, 0.2), (1, "#5a6ad0", 0.24))
    return Picture(
        TILE,
        TILE,
        rect(inset, inset, side, side - 5, milk, 15, stroke=WHITE, stroke_opacity=0.3),
        rect(inset + 4, inset + 3.5, side - 8, side * 0.42, linear((0, WHITE, 0.22), (1, WHITE, 0.02)), 11.5),
        stroke(f"M{inset + 9} {inset + 18}q1-8 9-9", WHITE, 2.6, opacity=0.75),
    )


def drop_column(rows):
    """In daylight blue, for the screen tints it almost black."""
    pitch = 84
    hollows = (rect(4, row * pitch + 4, pitch - 8, pitch - 8, "#8088ff", 14) for row in range(rows))
    return Picture(pitch, rows * pitch, rect(0, 0, pitch, rows * pitch, "#4850e0"), hollows)


def column_beam():
    """Brightest at the edges and at the foot, where the number lands."""
    across = linear((0, WHITE, 1), (0.1, WHITE, 0.6), (0.5, WHITE, 0.45), (0.9, WHITE, 0.6), (1, WHITE, 1), end=(1, 0))
    return Picture(84, 128, rect(0, 0, 84, 128, across, mask=mask(rect(0, 0, 84, 128, linear("#555555", WHITE)))))


def gold_frame(side, radius):
    """A bevelled rim with a stud on each corner, around (0, 0)."""
    half = side / 2
    metal = linear("#fff3b8", GOLD, "#d98a1a", start=(0.2, 0), end=(0.8, 1))
    corner = half - radius * 0.3
    return group(
        rect(-half, -half, side, side, radius=radius, stroke="#6b3c08", stroke_width=10),
        rect(-half, -half, side, side, radius=radius, stroke=metal, stroke_width=7),
        (
            at(x, y, circle(0, 0, 5.5, sphere(GOLD), stroke="#6b3c08", stroke_width=1.2))
            for x in (-corner, corner)
            for y in (-corner, corner)
        ),
    )


def grand_tile(rank, color):
    """A framed jewel; the higher its rank, the more rays stand behind the number."""
    rays = 5 + rank
    ray = path(polygon([(0, 0), polar(80, -90 / rays), polar(80, 90 / rays)]), WHITE)
    ground = radial((0, lighter(color, 0.2)), (0.6, color), (1, darker(color, 0.5)), radius=0.7)
    return Picture.centered(
        GRAND_TILE,
        GRAND_TILE,
        rect(-51, -51, 102, 102, ground, 20),
        group(
            (at(0, 0, ray, rotate=index * 360 / rays) for index in range(rays)),
            opacity=0.2,
            clip_path=clip(rect(-51, -51, 102, 102, WHITE, 20)),
        ),
        glow(0, 0, 44, darker(color, 0.6), 0.55),
        gold_frame(104, 20),
        sparkle(-33, -33, 9),
        sparkle(35, 34, 6, opacity=0.8),
    )


def bomb(x, y, scale=1):
    """A round bomb with a lit fuse, about 42 points across."""
    return at(
        x,
        y,
        stroke("M7-10Q9-17 14-15", "#e8c48a", 2.4),
        at(6, -8, rect(-5, -4, 10, 8, face(SLATE), 2, stroke=NIGHT), rotate=38),
        circle(-3, 4, 16, sphere("#3a3f5e"), stroke=PALE, stroke_width=1.2),
        gloss(-8, -3, 6, 4, rotate=-35),
        glow(14, -14, 7.5, AMBER),
        at(14, -14, path(star_outline(6.5, 2.8, 7), AMBER), path(star_outline(3.8, 1.8, 7), "#fff3b8")),
        scale=scale,
    )


def score_box(rim):
    """The rim leaves a gap at the top, where the caption stands."""
    return Picture(
        120,
        45,
        well(0, 0, 120, 45, 13),
        stroke("M90 1h16a13 13 0 0 1 13 13v17a13 13 0 0 1-13 13H14A13 13 0 0 1 1 31V14A13 13 0 0 1 14 1h16", rim, 2),
    )


def meter_fill():
    width, height = 404, 36
    heat = linear(GOLD, AMBER, RED, end=(1, 0))
    stripes = (path(f"M{x} {height}l18-{height}h14l-18 {height}z", WHITE) for x in range(-10, width, 32))
    return Picture(
        width,
        height,
        rect(3, 3, width - 6, height - 6, heat, 15),
        group(stripes, opacity=0.16, clip_path=clip(rect(3, 3, width - 6, height - 6, WHITE, 15))),
        rect(10, 6, width - 20, 10, linear((0, WHITE, 0.55), (1, WHITE, 0.05)), 5),
    )


def congratulations():
    return Picture(
        400,
        116,
        star(146, 34, 19),
        star(254, 34, 19),
        star(200, 28, 27),
        at(0, 50, ribbon(400, 64, "Congratulations!")),
        sparkle(108, 26, 8, GOLD),
        sparkle(292, 26, 8, GOLD),
    )


def declare(assets):
    for number, color in enumerate(TILE_COLORS):
        assets.picture(f"{number}.png", tile(color))
    for rank, color in enumerate(GRAND_COLORS, start=1):
        assets.picture(f"level{rank}.png", grand_tile(rank, color))
    assets.picture("bgNumber2.png", tile("#ececf2", inset=2))
    assets.picture("tileGlaze.png", tile_glaze())
    assets.picture("tileChip.png", Picture(30, 30, slab(0.5, 0.5, 29, 29, "#f0f0f0", radius=7, lip=3)))
    assets.picture("border.png", Picture.centered(GRAND_TILE, GRAND_TILE, gold_frame(102, 20)))
    assets.picture("imgCongrat.png", congratulations())

    assets.picture("bgColumn.png", drop_column(6))
    assets.picture("bgColumnEntry.png", drop_column(1))
    assets.picture("columnBeam.png", column_beam())
    assets.picture("iconArrow.png", Picture.centered(44, 44, icon("down", 0, -8, 1.4), icon("down", 0, 8, 1.4)))

    assets.picture("iconBomb.png", Picture(44, 44, bomb(22, 22)))
    assets.picture("btnBomb.png", button(60, 60, AMBER, bomb(3, -3, 1.12)))
    assets.picture("bgScoreNormal.png", score_box(INDIGO))
    assets.picture("bgScoreBest.png", score_box(GOLD))
    assets.picture("progress_bgPop.png", Picture(408, 40, well(0, 0, 408, 40, 19, INDIGO)))
    assets.picture("progressPop.png", meter_fill())
