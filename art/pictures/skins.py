"""Every ball skin in every colour."""

from toolkit import *

from ._skins import SKINS, skin_ball


def declare(assets):
    for skin in range(len(SKINS)):
        for index in range(len(BALL_COLORS)):
            assets.both(f"lineBall_{skin}_{index}.png", skin_ball(skin, index))
