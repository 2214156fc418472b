"""The light, smoke and sparks of the skeletal effects. Most are white, for the skeletons to tint."""

import random

from toolkit import *


def haloed(shape, spread, color=WHITE):
    return [group(shape(color), filter=blur(spread)), shape(WHITE)]


def rays():
    def wedge(angle, width):
        return path(polygon([(0, 0), polar(190, angle - width), polar(190, angle + width)]), WHITE)

    wedges = [wedge(index * 22.5, 3 if index % 2 else 6.5) for index in range(16)]
    fade = radial((0, WHITE, 0.15), (0.3, WHITE, 0.8), (0.65, WHITE, 0.3), (1, WHITE, 0))
    return Picture.centered(320, 320, circle(0, 0, 160, fade, mask=mask(group(wedges, filter=blur(1.8)))))


def ring():
    wave = radial((0.55, WHITE, 0), (0.82, WHITE, 0.22), (0.92, WHITE, 0.6), (0.95, WHITE, 1), (1, WHITE, 0))
    return Picture.centered(200, 200, circle(0, 0, 100, wave))


def streak():
    """A spark flying upwards, with its tail."""
    tail = path("M-3-18Q0-23 3-18L0.8 27H-0.8z", linear((0, WHITE, 1), (0.5, WHITE, 0.6), (1, WHITE, 0)))
    return Picture.centered(20, 56, glow(0, -17, 10, opacity=0.7), tail, circle(0, -18, 3.2, WHITE))


def flare():
    return Picture.centered(240, 32, at(0, 0, glow(0, 0, 16), scale=(7.5, 1)), at(0, 0, glow(0, 0, 16), scale=(7, 0.2)))


def swirl():
    """A stroke of wind that bends round the centre, its head leading clockwise."""
    shares = [step / 40 for step in range(41)]

    def edge(side):
        return [polar(60 + side * 16 * share**2 * (1 - share) ** 0.5, 150 * (share - 1)) for share in shares]

    outline = polygon(edge(1) + edge(-1)[::-1])
    return Picture.centered(144, 144, haloed(lambda color: path(outline, color), 2.5))


def cloud(fill):
    lobes = [(*polar(21, angle), radius) for angle, radius in ((5, 19), (70, 16), (130, 20), (195, 16), (250, 19), (310, 15))]
    outline = clip([circle(x, y, radius) for x, y, radius in lobes], circle(0, 0, 22))
    return Picture.centered(92, 92, group(circle(0, 0, 44, fill, clip_path=outline), filter=blur(1)))


def bolt(seed):
    """Lightning that strikes downwards, at the middle of the bottom edge."""
    dice = random.Random(seed)

    def zigzag(start, end, steps, sway):
        points = [[a + (b - a) * step / steps for a, b in zip(start, end)] for step in range(steps + 1)]
        for step, point in enumerate(points[1:-1]):
            point[0] += sway * (0.2 + dice.random()) * (-1) ** step
            point[1] += sway * (dice.random() - 0.5)
        return points

    def tapered(points, width):
        widths = [width * min(1, 0.1 + min(step, len(points) - 1 - step) / 2) for step in range(len(points))]
        sides = [[(x + side * each, y) for (x, y), each in zip(points, widths)] for side in (-1, 1)]
        return polygon(sides[0] + sides[1][::-1])

    trunk = zigzag((0, -122), (0, 122), 11, 13)
    forks = [zigzag(trunk[step], (side * 36, trunk[step][1] + 66), 5, 6) for step, side in ((2, -1), (5, 1), (7, -1))]
    outline = tapered(trunk, 3.4) + "".join(tapered(fork, 1.6) for fork in forks)
    halo = path(outline, "#4aa8ff", stroke="#4aa8ff", stroke_width=7, filter=blur(5))
    return Picture.centered(110, 270, halo, path(outline, WHITE, stroke="#bfeaff", stroke_width=1))


def frame():
    def border(color):
        return rect(-64, -64, 128, 128, radius=24, stroke=color, stroke_width=4)

    halo = rect(-64, -64, 128, 128, radius=24, stroke=WHITE, stroke_width=12, filter=blur(6), opacity=0.8)
    return Picture.centered(172, 172, halo, border(WHITE))


LIGHTS = {
    "glow": Picture.centered(128, 128, circle(0, 0, 64, radial(*((s / 8, WHITE, (1 - s / 8) ** 2) for s in range(9))))),
    "dot": Picture.centered(20, 20, glow(0, 0, 10, opacity=0.8), circle(0, 0, 3.2, WHITE)),
    "sparkle": Picture.centered(56, 56, glow(0, 0, 20, opacity=0.8), path(star_outline(27, 3.6, 4), WHITE)),
    "rays": rays(),
    "ring": ring(),
    "streak": streak(),
    "flare": flare(),
    "swirl": swirl(),
    "frame": frame(),
    "smoke": cloud(radial(WHITE, "#9aa0c8", center=(0.4, 0.32), radius=0.65)),
    "fire": cloud(radial((0, "#fffbe0"), (0.35, "#ffd84a"), (0.72, "#ff8a1f"), (1, "#e8382f"))),
    "bolt1": bolt(1),
    "bolt2": bolt(2),
    "bolt3": bolt(3),
}
