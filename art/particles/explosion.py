"""The bomb finder's explosion. The screen plays it at half speed and 60 points to the unit of length."""

import plistlib

from toolkit import *

from .systems import system

FLAME = (1, 0.62, 0.16, 1)
EMBER = (0.9, 0.12, 0.02, 0)


def burst(texture, count, life, speed, size, **options):
    return system(texture, count, life, speed, size, seconds=0.015, **options)


# From the bottom up: when each system starts, and what it is.
SYSTEMS = {
    "smoke": (
        0.05,
        burst("puff.png", 18, (0.6, 0.15), (7, 4), (1.4, 0.4), end_size=(3.2, 0.8), drag=5, gravity=-6, spin=90,
              color=(0.3, 0.27, 0.27, 1), end_color=(0.1, 0.1, 0.12, 0)),
    ),
    "debris": (
        0,
        burst("shard.png", 16, (0.45, 0.1), (15, 6), (0.42, 0.18), gravity=50, drag=2.5, spin=720,
              color=(0.6, 0.62, 0.75, 1), end_color=(0.3, 0.3, 0.4, 1)),
    ),
    "wave": (
        0,
        burst("ring.png", 2, (0.2, 0.04), (0, 0), (0.8, 0), end_size=(11, 1), additive=True,
              color=(1, 0.9, 0.7, 0.8), end_color=(1, 0.5, 0.2, 0)),
    ),
    "fire": (
        0,
        burst("puff.png", 34, (0.32, 0.1), (10, 9), (1.7, 0.5), end_size=(2.6, 0.6), drag=8, gravity=-8, spin=120,
              additive=True, color=FLAME, end_color=EMBER),
    ),
    "sparks": (
        0,
        burst("spark.png", 36, (0.38, 0.14), (22, 11), (0.6, 0.25), gravity=24, drag=4.5, spin=200, additive=True,
              color=(1, 0.95, 0.6, 1), end_color=FLAME),
    ),
    "flash": (
        0,
        burst("glow.png", 2, (0.1, 0.02), (0, 0), (5, 0), end_size=(9, 0), additive=True, end_color=(1, 0.8, 0.4, 0)),
    ),
}


def declare(assets):
    ring = circle(0, 0, 64, radial((0.72, WHITE, 0), (0.94, WHITE, 0.8), (1, WHITE, 0)))
    assets.file("particles/ring.png", Picture.centered(128, 128, ring))
    assets.file("particles/shard.png", Picture.centered(20, 20, path("M-8-3 1-9 9 2 0 4-4 9z", linear(WHITE, SLATE))))

    cues = []
    for name, (start, content) in SYSTEMS.items():
        file = f"particles/hit_{name}.plist"
        assets.data(file, content)
        cues.append({"file": file, "start": start})
    assets.data("hit.efk", plistlib.dumps(cues))
