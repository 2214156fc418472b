"""Every sound effect. The tuned ones are in C, so that those which overlap agree."""

import functools
from pathlib import Path

from . import _synth
from ._synth import *

ENCODER = f"lame --quiet -r -s {RATE / 1000} --signed --little-endian -m m -b 96 - -".split()


def score(step):
    """A longer line starts higher and runs further."""
    notes = " ".join("C5 G5 C6 G6".split()[: 3 if step < 3 else 4])
    up = (0, 2, 5, 7, 12)[step]
    return room(layer(0.6 * bloop(pitch("C5", up)), melody(bell, notes, 0.065, up=up)))


def drop(step):
    frequency = pitch("C5", (0, 2, 4, 7, 9, 12)[step])
    landing = layer(marimba(frequency), 0.5 * thud(frequency / 4, 0.1))
    return room(layer(landing, after(0.06, 0.5 * bell(frequency * 2, 0.3))), 0.3)


def pop(step):
    frequency = pitch("G4", (0, 2, 5, 7, 9, 12, 14)[step])
    bubbles = layer(bloop(frequency), after(0.055, bloop(frequency * 1.5)))
    return room(layer(bubbles, after(0.1, 0.6 * marimba(frequency * 2))), 0.25)


def win():
    call = melody(horn, "G4 C5 E5 G5", 0.11, 0.3)
    finish = layer(0.55 * chord(horn, "C4 G4 E5 C6", 0.9), 0.5 * melody(bell, "C6 E6 G6 C7", 0.07))
    return room(layer(call, after(0.55, finish)), 0.8)


def lose():
    sigh = tone(pitch("C4"), 0.9, pitch("B3"), 0.8, (0.8, 0.4, 0.2, 0.08), attack=0.02, decay=3, vibrato=0.012)
    return room(layer(melody(horn, "G4 F4 Eb4", 0.22), after(0.66, sigh)), 0.7)


def level_up():
    return room(layer(melody(marimba, "C5 E5 G5 C6 E6", 0.06), after(0.3, 0.6 * chord(bell, "G6 C6", 0.7))))


def new_number():
    return room(layer(melody(bell, "G5 C6 E6 G6 C7", 0.075, 0.9), 0.3 * chord(horn, "C4 G4 E5", 0.7)), 0.7)


def bomb():
    blast = layer(noise(200, 3500, 0.25), 1.3 * noise(50, 450, 1.1, seed=1), 0.9 * thud(60, 0.6))
    return room(layer(blast, after(0.1, 0.3 * crackle(14, 0.5, 500, 2500))), 0.6)


def thunder():
    rolls = (after(0.12 + 0.2 * roll, 0.7**roll * noise(50, 350, 0.9, 0.06, 4, seed=roll)) for roll in range(3))
    return room(layer(0.7 * noise(900, 6000, 0.2), 0.8 * crackle(12, 0.22, 400, 4000), *rolls), 0.7)


def fireworks():
    whistle = 0.16 * tone(700, 0.36, 2200, 0.25, attack=0.12, decay=1)
    burst = layer(thud(90, 0.3), noise(150, 2500, 0.4), after(0.12, 0.55 * crackle(40, 0.8)))
    return room(layer(whistle, after(0.32, burst), after(0.62, 0.6 * burst)), 0.7)


SOUNDS = {
    "ButtonClick": lambda: layer(wood(pitch("G5")), 0.5 * bloop(pitch("C5")), 0.2 * noise(2000, 6000, 0.015)),
    "jump": lambda: room(layer(bloop(pitch("E5"), 0.16), 0.25 * wood(pitch("E6"), 0.05)), 0.2, 0.12),
    "jumpBonus": lambda: layer(
        tone(pitch("C4"), 0.22, pitch("C6"), 0.16, (1, 0.2), attack=0.02, decay=4),
        0.25 * noise(900, 3000, 0.2, attack=0.07, decay=3),
    ),
    "bom1": lambda: layer(thud(pitch("G3")), after(0.11, thud(pitch("Eb3"), 0.24))),
    "Win": win,
    "Lose": lose,
    "start": lambda: room(layer(melody(horn, "G4 G4 C5", 0.13, 0.5), after(0.26, 0.5 * chord(bell, "G5 C6", 0.6)))),
    "levelUp": level_up,
    "otherScore": lambda: room(melody(marimba, "E4 A4 G4", 0.07), 0.3),
    "TimeCountDown": lambda: room(layer(wood(pitch("C6"), 0.12), 0.4 * wood(pitch("C5"))), 0.2, 0.12),
    "playerJoin": lambda: room(melody(bell, "G5 C6", 0.12)),
    "playerOut": lambda: room(melody(bell, "E5 A4", 0.14)),
    "bomb": bomb,
    "thunder": thunder,
    "fireworks": fireworks,
    "BreakEgg": lambda: layer(0.6 * crackle(7, 0.07), after(0.01, bloop(pitch("A5"), 0.12)), 0.4 * wood(1400, 0.05)),
    "EggLands": lambda: layer(thud(190, 0.13), 0.4 * wood(520, 0.07)),
    "hit": lambda: layer(thud(140), 0.6 * wood(390), 0.25 * noise(400, 2500, 0.04)),
    "eat": lambda: room(layer(bloop(pitch("G4")), after(0.05, marimba(pitch("E5"), 0.22))), 0.25),
    "upNumber": lambda: room(melody(marimba, "E5 G5 C6", 0.055), 0.35),
    "newNumber": new_number,
    "bombGuess": lambda: layer(wood(pitch("C5")), after(0.05, marimba(pitch("G5"), 0.18))),
    "bombUnguess": lambda: layer(wood(pitch("G5")), after(0.05, marimba(pitch("C5"), 0.18))),
    "openCell": lambda: layer(bloop(pitch("C5"), 0.1), 0.35 * noise(700, 3000, 0.06)),
    **{f"quarnel_sfx_scorebin_{step + 2}": functools.partial(score, step) for step in range(5)},
    **{f"drop{step + 1}": functools.partial(drop, step) for step in range(6)},
    **{f"seed_3_0{step + 1}": functools.partial(pop, step) for step in range(7)},
}


def encode(recipe, workshop):
    return [workshop.run(ENCODER, master(recipe()).tobytes())]


def declare(assets):
    sources = Path(__file__).read_bytes(), Path(_synth.__file__).read_bytes()
    for name, recipe in SOUNDS.items():
        assets.recipe([f"sounds/mobile/{name}.mp3"], sources, functools.partial(encode, recipe))
