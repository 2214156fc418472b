"""The balls of the old look and the large board, which are animated picture by picture."""

from toolkit import *

RADIUS = 25
FLOOR = 26

# Frames 1 to 7 as (height above the floor, width factor, height factor): at rest, crouch, leap, hang, fall, land.
BOUNCE = ((0, 1, 1), (0, 1.13, 0.84), (2, 0.93, 1.08), (6, 0.97, 1), (8, 1.02, 0.96), (3, 0.95, 1.05), (0, 1.09, 0.9))
# Frames 18 to 22. They are played backwards, and 21 is also the waiting next ball.
GROWTH = (0.9, 0.74, 0.56, 0.38, 0.32)
FRAMES_PER_PAGE = 4
VANISHING_FRAMES = 10


def old_ball(color, radius=RADIUS):
    """A billiard ball under one hard lamp."""
    stops = (0, lighter(color, 0.7)), (0.28, color), (0.72, darker(color, 0.28)), (1, darker(color, 0.72))
    return at(
        0,
        0,
        circle(0, 0, 30, radial(*stops, center=(0.35, 0.32), radius=0.72), stroke=darker(color, 0.8), stroke_width=1.5),
        stroke("M4 24A24.5 24.5 0 0 0 23 8", lighter(color, 0.25), 2.5, opacity=0.5),
        glow(-10, -11, 13),
        circle(-10, -11, 4, WHITE),
        scale=radius / 30,
    )


def bouncing(color, lift, wide, tall):
    spread = 1 - lift / 24
    return (
        shadow(0, FLOOR, 21 * wide * spread, 5 * spread),
        at(0, FLOOR - 1 - lift - RADIUS * tall, old_ball(color), scale=(wide, tall)),
    )


def vanishing(color, progress):
    """The ball swells and flashes, then collapses while a ring of sparks flies off."""
    swell = 0.2
    if progress <= swell:
        radius = RADIUS * (1.04 + progress * 0.6)
        return old_ball(color, radius), circle(0, 0, radius, WHITE, opacity=0.15 + progress * 2.5)
    burst = (progress - swell) / (1 - swell)
    core = RADIUS * (1 - burst) ** 2
    reach = 17 + 12 * burst
    places = [polar(reach, angle + 25 * burst) for angle in range(0, 360, 45)]
    return group(
        glow(0, 0, 31, color, 1 - burst),
        circle(0, 0, reach - 3, stroke=color, stroke_width=4 * (1 - burst)),
        old_ball(lighter(color, 0.3), core) if core > 1 else None,
        [sparkle(x, y, 7.5 - 5 * burst, lighter(color, 0.45)) for x, y in places],
        opacity=1 - 0.8 * burst**3,
    )


def frames(color):
    yield from (bouncing(color, *pose) for pose in BOUNCE)
    yield from (vanishing(color, index / (VANISHING_FRAMES - 1)) for index in range(VANISHING_FRAMES))
    yield from (old_ball(color, RADIUS * share) for share in GROWTH)


def declare(assets):
    for number, color in enumerate(BALL_COLORS[:7], 1):
        for frame, drawing in enumerate(frames(color), 1):
            # A few stages to a page, so that a board at rest loads only one of them.
            page = f"old_look_{frame // FRAMES_PER_PAGE}"
            assets.frame(f"balls{number}{frame}.png", Picture.centered(64, 64, drawing), ROOT_SHEET, page)
        assets.frame(f"ball_{number - 1}.png", Picture.centered(64, 64, old_ball(color, 30)), ROOT_SHEET)
        assets.frame(f"next_0{number}.png", Picture.centered(64, 64, old_ball(color, 27)), ROOT_SHEET)
