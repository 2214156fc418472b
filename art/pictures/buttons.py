"""The buttons that several screens share."""

from toolkit import *


def declare(assets):
    assets.both("btnBack.png", icon_button("back"))
