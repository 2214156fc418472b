"""The game's colours, as "#rrggbb"."""

WHITE = "#ffffff"
BLACK = "#000000"
SKY_TOP, SKY_MIDDLE, SKY_BOTTOM = "#2b2a72", "#1b1d52", "#101234"
NIGHT = "#0c0e2b"  # boards, and the lip of panels
WELL = "#12153f"  # hollows that hold a number
CELLS = ("#242961", "#2a2f6b")
PANEL = "#2f3591"
RIM = "#8e99ff"
PALE = "#aeb8ff"  # text of second rank
GOLD = "#ffd95e"

INDIGO = "#4b56d2"
GREEN = "#22b45a"
RED = "#ee4460"
BLUE = "#2f7bff"
ORANGE = "#f08a1c"
AMBER = "#ff9a26"
PURPLE = "#9a55ee"
TEAL = "#14a9bd"
SLATE = "#7b86b8"

BALL_COLORS = ("#ff4757", "#2f7bff", "#2fd164", "#ffd32a", "#b45cff", "#22dcec", "#ff8a1f", "#ff8fcb", "#e9eef7")


def channels(color):
    """Red, green and blue, from 0 to 255."""
    return tuple(bytes.fromhex(color[1:]))


def mix(color, other, amount):
    return "#" + bytes(round(a + (b - a) * amount) for a, b in zip(channels(color), channels(other))).hex()


def lighter(color, amount):
    return mix(color, WHITE, amount)


def darker(color, amount):
    """Shadows lean towards the night ground, not towards black."""
    return mix(color, "#0a0a20", amount)


def shade(color, amount):
    """A deeper tone that keeps its glow: gold turns amber where `darker` would turn it olive."""
    levels = (channel / 255 for channel in channels(color))
    return "#" + bytes(round(255 * level ** (1 + 2.5 * amount) * (1 - 0.5 * amount)) for level in levels).hex()
