"""Stroke icons, each about 24 points across and drawn around (0, 0)."""

from .palette import WHITE
from .svg import at, stroke

ICONS = {
    "back": "M5-10-6 0 5 10",
    "next": "M-5-10 6 0-5 10",
    "up": "M-10 5 0-6 10 5",
    "down": "M-10-5 0 6 10-5",
    "close": "M-8-8 8 8M8-8-8 8",
    "check": "M-10 1-3 8 10-7",
    "plus": "M-9 0H9M0-9V9",
    "minus": "M-9 0H9",
    "play": "M-6-10 10 0-6 10z",
    "pause": "M-5-9V9M5-9V9",
    "sound": "M-11-4h5l7-6v20l-7-6h-5zM6-5q4 5 0 10M10-9q7 9 0 18",
    "mute": "M-12-4h5l7-6v20l-7-6h-5zM6-4l8 8M14-4l-8 8",
    "help": "M-6-5a6 6 0 1 1 9 5q-3 2-3 5M0 11v.1",
    "save": "M-10-10h16l4 4v16h-20zM-5-10v6h9v-6M-5 10v-7h10v7",
    "undo": "M-4-11-10-5-4 1M-10-5h12a8 8 0 0 1 0 16h-7",
    "restart": "M9 4A10 10 0 1 1 8-6M10-12v7H3",
    "resize": "M2-10h8v8M-2 10h-8v-8M10-10 3-3M-10 10-3 3",
    "settings": "M0-5a5 5 0 1 0 .1 0M0-12v4M0 8v4M-12 0h4M8 0h4"
    "M-8.5-8.5l3 3M5.5 5.5l3 3M-8.5 8.5l3-3M5.5-5.5l3-3",
    "grid": "M-10-10h7v7h-7zM3-10h7v7h-7zM-10 3h7v7h-7zM3 3h7v7h-7z",
    "delete": "M-10-7H10M-4-7v-4h8v4M-8-7l1.5 18h13L8-7M0-1v7",
    "download": "M0-11V4M-6-2 0 4 6-2M-10 10H10",
    "clock": "M0-11a11 11 0 1 0 .1 0M0-5V1l4 3",
    "lock": "M-9-2H9v13H-9zM-5-2v-4a5 5 0 0 1 10 0v4M0 3v3",
    "podium": "M-12 10V-1h8M-4 10V-10h8V10M4 3h8v7H-12",
    "home": "M-12 0 0-11 12 0M-8-2v12H8V-2",
    "edit": "M-10 10l1-6L5-10l5 5L-4 9z",
}


def icon(name, x=0, y=0, scale=1, color=WHITE, filled=False):
    """One of ICONS, or any outline, centred on (x, y)."""
    return at(x, y, stroke(ICONS.get(name, name), color, fill=color if filled else "none"), scale=scale)
