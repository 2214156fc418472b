"""The buttons that several screens share."""

from toolkit import *

from ._skins import skin_ball

# The colour in which each skin shows itself on its button.
SKIN_SAMPLES = (0, 2, 6, 5, 3, 3)


def old_look_sample():
    """A ball on a bevelled grey cell."""
    return [
        rect(-17, -17, 34, 34, "#5d6278", 2),
        path("M-17 17V-17H17z", "#f4f6fb"),
        rect(-14.5, -14.5, 29, 29, "#b9bdcc"),
        ball(0, 0, 11.5, BALL_COLORS[1]),
    ]


def trophy():
    """A gold cup, about 44 points across, around (0, 0)."""
    gold = linear((0, "#ffe998"), (0.35, GOLD), (1, "#e8920f"), end=(1, 0))
    edge = {"stroke": "#a35a08", "stroke_width": 1.2}
    handles = "M-12-14h-8c0 10 4 14 11 15M12-14h8c0 10-4 14-11 15"
    return [
        stroke(handles, "#a35a08", 5),
        stroke(handles, "#ffc93c", 2.8),
        path("M-3 4H3q0 7 5 10H-8q5-3 5-10z", gold, **edge),
        path("M-13-18H13C14-3 9 6 0 6S-14-3-13-18z", gold, **edge),
        rect(-15, -21, 30, 4.5, gold, 2.2, **edge),
        rect(-12, 14, 24, 7, face("#a8561c"), 2.5, stroke="#5e2c0c"),
        rect(-6, 16.2, 12, 2.6, GOLD, 1.3),
        path(star_outline(6.5, 2.9), "#fff8dc", transform="translate(0 -7)"),
    ]


def big_icon_button(name, color):
    return button(120, 52, color, icon(name, 0, 1.5, 1.25, darker(color, 0.4)), icon(name, scale=1.25))


# OK and Cancel carry signs instead of words, as they answer questions in four languages.
BUTTONS = {
    "btnBack": icon_button("back"),
    "btnSoundOn": icon_button("sound"),
    "btnSoundOff": icon_button("mute", "#565c92"),
    "btnHelp": icon_button("help"),
    "btnSave": icon_button("save"),
    "btnUndo": icon_button("undo"),
    "btnResize": icon_button("resize"),
    "btnSetting": icon_button("settings"),
    "btnTop": icon_button("podium", ORANGE),
    "btnDelete": icon_button("delete", RED),
    "btnClose": icon_button("close", RED),
    "btnOk": big_icon_button("check", GREEN),
    "btnCancel": big_icon_button("close", RED),
    "btnNewGame": text_button(112, 44, "New Game", size=18),
    "btnNewGameBig": text_button(200, 60, "New Game"),
    "btnReady": text_button(200, 60, "Ready"),
    "btnDownload": button(120, 40, BLUE, icon("download", -40, 0, 0.7), caption(11, 0, "Get app", 18, BLUE)),
    "iconTrophy": Picture.centered(48, 48, trophy()),
    **{
        f"btnBall_{skin}": button(52, 52, INDIGO, skin_ball(skin, color).placed(0, 0, 0.53))
        for skin, color in enumerate(SKIN_SAMPLES)
    },
    "btnBall_6": button(52, 52, INDIGO, old_look_sample()),
}


def declare(assets):
    for name, picture in BUTTONS.items():
        assets.both(f"{name}.png", picture)
