"""The particle systems. A pair is a value and how far it varies either way; lengths are in points, y up."""

import plistlib

BURST_SECONDS = 0.05
WHITE = (1, 1, 1, 1)
CLEAR = (1, 1, 1, 0)


def system(texture, count, life, speed, size, **options):
    """A property list. By default a burst in all directions of white particles that shrink to nothing."""
    seconds = options.pop("seconds", BURST_SECONDS)
    values = {
        "textureFileName": texture,
        "maxParticles": count,
        "duration": seconds,
        "emissionRate": count / seconds,
        "gravityy": -options.pop("gravity", 0),
        "drag": options.pop("drag", 0),
        "blendFuncDestination": 1 if options.pop("additive", False) else 771,
    }
    values["sourcePositionVariancex"], values["sourcePositionVariancey"] = options.pop("area", (0, 0))
    for key, pair in (
        ("particleLifespan", life),
        ("speed", speed),
        ("angle", options.pop("angle", (90, 180))),
        ("startParticleSize", size),
        ("finishParticleSize", options.pop("end_size", (0, 0))),
        ("rotationEnd", (0, options.pop("spin", 0))),
    ):
        values[key], values[key + "Variance"] = pair
    for key, color in (
        ("startColor", options.pop("color", WHITE)),
        ("startColorVariance", options.pop("color_spread", (0, 0, 0, 0))),
        ("finishColor", options.pop("end_color", WHITE)),
    ):
        values.update(zip((key + channel for channel in ("Red", "Green", "Blue", "Alpha")), color))
    if options:
        raise TypeError(f"unknown particle options: {', '.join(options)}")
    return plistlib.dumps(values)


# The screens give the shards of a ball or brick that thing's own picture, and the rising lights a tile's colour.
SYSTEMS = {
    **{
        f"egg{color}": system("glow.png", 12, (0.55, 0.15), (115, 55), (12, 4), gravity=300, drag=1.5, area=(4, 4))
        for color in range(1, 8)
    },
    "explode": system("star.png", 16, (0.6, 0.15), (210, 90), (22, 8), gravity=480, drag=2, spin=300, area=(8, 8)),
    "particle_texture": system(
        "star.png",
        28,
        life=(1, 0.25),
        speed=(520, 240),
        size=(28, 8),
        angle=(90, 42),
        gravity=520,
        drag=1.2,
        spin=360,
        area=(18, 4),
        color=(1, 0.8, 0.45, 1),
        color_spread=(0.3, 0.3, 0.55, 0),
        end_color=(1, 0.9, 0.55, 1),
    ),
    "smallStar": system("spark.png", 14, (0.5, 0.15), (240, 90), (26, 8), drag=4, spin=120, area=(8, 8), additive=True),
    "FlyUp": system(
        "spark.png", 14, (0.55, 0.15), (300, 130), (28, 10), angle=(90, 8), drag=2, area=(32, 6), additive=True
    ),
    "FlyUpSlow": system(
        "glow.png", 14, (1, 0.3), (85, 45), (26, 10), angle=(90, 20), area=(34, 10), seconds=0.25, additive=True
    ),
    "smoke": system(
        "puff.png", 4, (0.4, 0.1), (22, 12), (22, 6), end_size=(44, 8), spin=60, color=(1, 1, 1, 0.5), end_color=CLEAR
    ),
}


def declare(assets):
    for name, content in SYSTEMS.items():
        assets.data(f"particles/{name}.plist", content)
