"""What particles are made of. The systems tint theirs, so those are white; confetti keeps its own colours."""

from toolkit import *

from pictures.common import puff

CONFETTI = (
    "M-7-4H7V4H-7z",
    "M-6-6H6V6H-6z",
    "M0-7 7 6H-7z",
    star_outline(8, 3.8),
    "M-8 1q4-8 8-3t8-3v5q-4 8-8 3t-8 3z",
    "M0-5.5a5.5 5.5 0 1 0 .01 0z",
)


def declare(assets):
    plump_star = path(star_outline(13.5, 6.5), WHITE, stroke=WHITE, stroke_width=2.5)
    assets.file("particles/star.png", Picture(32, 32, at(16, 17, plump_star)))
    assets.file("particles/glow.png", Picture.centered(32, 32, glow(0, 0, 16), circle(0, 0, 4, WHITE)))
    assets.file("particles/spark.png", Picture.centered(28, 28, glow(0, 0, 12, opacity=0.7), sparkle(0, 0, 14)))
    assets.file("particles/puff.png", puff())
    for index, (outline, color) in enumerate(zip(CONFETTI, BALL_COLORS)):
        piece = path(outline, linear(lighter(color, 0.35), color))
        assets.file(f"particles/p{index}.png", Picture.centered(18, 18, piece))
