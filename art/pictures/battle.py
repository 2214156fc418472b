"""The race against the computer: its board, clock, ranks and results."""

from toolkit import *

STEEL = "#cfd8f0"
BRONZE = "#cd7f45"
# Ranks 1 to 9 climb through three metals with one to three chevrons each; the tenth is crowned.
RANK_METALS = (BRONZE, STEEL, GOLD)
RANK_FIELDS = (TEAL, BLUE, RED)
RESULTS = {"youwin": ("You win!", AMBER, True), "youlose": ("You lose", RED), "youdraw": ("Draw", BLUE)}


def shield(metal, field, emblem):
    outline = "M0-29Q12-22 25-22V2Q25 20 0 30Q-25 20-25 2V-22Q-12-22 0-29z"
    return Picture.centered(
        64,
        64,
        path(outline, linear(lighter(metal, 0.4), shade(metal, 0.35)), stroke=darker(metal, 0.6), stroke_width=1.5),
        at(0, 0, path(outline, linear(field, darker(field, 0.55))), scale=0.8),
        path("M0-23Q-10-17.6-20-17.6V2Q-20 16 0 24z", WHITE, opacity=0.12),
        emblem,
    )


def rank(number):
    tier, step = divmod(number - 1, 3)
    if tier == len(RANK_METALS):
        crown = path("M-12 8-15-9-6-2 0-13 6-2 15-9 12 8z", face(GOLD), stroke=shade(GOLD, 0.7), stroke_width=1.5)
        return shield(GOLD, PURPLE, [crown, circle(0, 2.5, 2.6, RED)])
    metal = RANK_METALS[tier]
    chevrons = "".join(f"M-11 {3 + 9 * (index - step / 2)}l11-7 11 7" for index in range(step + 1))
    emblem = stroke(chevrons, NIGHT, 7, opacity=0.5), stroke(chevrons, lighter(metal, 0.3), 4.5)
    return shield(metal, RANK_FIELDS[tier], emblem)


def crossed_swords():
    edge = {"stroke": NIGHT, "stroke_width": 1.2}
    sword = [
        path("M0-21 3.5-15V7h-7V-15z", linear(WHITE, SLATE, end=(1, 0)), **edge),
        rect(-2, 8, 4, 9, BRONZE, **edge),
        rect(-7.5, 6, 15, 4, GOLD, 2, **edge),
        circle(0, 18, 2.8, GOLD, **edge),
    ]
    disc = circle(0, 0, 12, face(INDIGO), stroke=RIM, stroke_width=1.5)
    return Picture.centered(36, 36, disc, [at(0, 0, sword, rotate=angle, scale=0.85) for angle in (-45, 45)])


def clock():
    """The seconds are shown 5 points above the centre, so the dial is there too, on a stand."""
    ticks = "".join(polygon((polar(17, angle), polar(19, angle))) for angle in range(0, 360, 30))
    dial = [
        circle(0, 0, 24, face(AMBER), stroke=shade(AMBER, 0.7), stroke_width=1.2),
        circle(0, 0, 20.5, WELL),
        stroke(ticks, PALE, 1.2, opacity=0.6),
    ]
    return Picture.centered(60, 60, stroke("M-11 13l-5 10M11 13l5 10", shade(AMBER, 0.4), 5), at(0, -5, dial))


def ready_tag():
    """It is centred on a panel, and drawn so high that it sits on the panel's upper edge, clear of the texts."""
    tag = rect(1, 1, 62, 16, face(GREEN), 8, stroke=lighter(GREEN, 0.45))
    return Picture(64, 112, tag, caption(32, 9, "READY", 11, GREEN, outline_width=2))


def result(words, color, starred=False):
    stars = [star(x, y, radius) for x, y, radius in ((-52, -38, 19), (52, -38, 19), (0, -48, 25))]
    return Picture.centered(
        360,
        160,
        ellipse(0, 0, 180, 80, radial((0.4, NIGHT, 0.7), (1, NIGHT, 0))),
        stars if starred else None,
        at(-165, -30, ribbon(330, 76, words, color)),
    )


def declare(assets):
    assets.picture("miniBg.png", Picture(450, 450, board(0, 0, 450, 450, 9), cells(2.25, 2.25, 9, 9, 49.5)))
    assets.picture("bgClock.png", clock())
    assets.picture("iconSword.png", crossed_swords())
    assets.picture("iconReady.png", ready_tag())
    for number in range(1, 11):
        assets.picture(f"rank_{number}.png", rank(number))
    for name, design in RESULTS.items():
        assets.picture(f"{name}.png", result(*design))
