"""SVG as plain strings, in points, with y down from the top left.

Keyword arguments become attributes (stroke_width is stroke-width). Gradients, filters, clips and masks are
values to pass as attributes; a picture takes along the definitions that it refers to.
"""

import functools
import math
import re
from dataclasses import dataclass
from xml.sax.saxutils import escape

from PIL import ImageFont

from pipeline import FONT_FILE, digest

CAP_HEIGHT = 0.711  # of Roboto Bold, as a share of the font size

_definitions = {}


@dataclass(frozen=True, init=False)
class Picture:
    """A drawing of a given size. Parts are SVG strings or lists of them, drawn in order."""

    width: float
    height: float
    body: str

    def __init__(self, width, height, *parts):
        object.__setattr__(self, "width", width)
        object.__setattr__(self, "height", height)
        object.__setattr__(self, "body", join(parts))

    @classmethod
    def centered(cls, width, height, *parts):
        """A picture whose parts are drawn around (0, 0)."""
        return cls(width, height, at(width / 2, height / 2, parts))

    def placed(self, x, y, scale=1, rotate=0):
        """This picture as a part of another, with its centre at (x, y)."""
        return at(x, y, at(-self.width / 2, -self.height / 2, self.body), scale=scale, rotate=rotate)

    def document(self):
        return element(
            "svg",
            element("defs", [_definitions[name] for name in sorted(_references(self.body))]),
            self.body,
            xmlns="http://www.w3.org/2000/svg",
            viewBox=f"0 0 {self.width} {self.height}",
            preserveAspectRatio="none",
            font_family="Roboto",
            font_weight="bold",
        )


def _references(source):
    direct = set(re.findall(r"url\(#(\w+)\)", source)) & _definitions.keys()
    return direct.union(*(_references(_definitions[name]) for name in direct))


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else value


def join(parts):
    return parts if isinstance(parts, str) else "".join(join(part) for part in parts if part)


def element(tag, *parts, **attributes):
    pairs = (f' {name.replace("_", "-")}="{_value(value)}"' for name, value in attributes.items() if value is not None)
    return f"<{tag}{''.join(pairs)}>{join(parts)}</{tag}>"


def define(tag, *parts, **attributes):
    """Any definition, as the "url(#...)" that refers to it."""
    body = join(parts)
    name = "d" + digest(tag, body, attributes)[:12]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return f"url(#{name})"


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, color, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=color, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1)):
    """A gradient, downwards by default. A stop is a colour, (offset, colour) or (offset, colour, opacity)."""
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, center=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=center[0], cy=center[1], r=radius)


def blur(amount):
    """For `filter=`."""
    return define("filter", element("feGaussianBlur", stdDeviation=amount), x=-1, y=-1, width=3, height=3)


def clip(*shapes):
    """For `clip_path=`."""
    return define("clipPath", shapes)


def mask(*parts):
    """For `mask=`: white shows, black hides."""
    return define("mask", parts)


def group(*parts, **style):
    return element("g", parts, **style)


def at(x, y, *parts, scale=1, rotate=0, **style):
    """Parts scaled (by a number or an x, y pair), turned clockwise and moved to (x, y)."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({scale_x:g} {scale_y:g})"
    return group(parts, transform=transform, **style)


def rect(x, y, width, height, fill="none", radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill="none", **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill="none", **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(outline, fill="none", **style):
    return element("path", d=outline, fill=fill, **{"stroke_linejoin": "round", "stroke_linecap": "round", **style})


def stroke(outline, color="#ffffff", width=3.2, **style):
    """A line with round ends and corners."""
    return path(outline, stroke=color, stroke_width=width, **style)


def polar(radius, degrees):
    """The point at an angle clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    """The closed outline through some points, for `path`."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def star_outline(outer, inner, points=5):
    return polygon(polar(inner if index % 2 else outer, index * 180 / points) for index in range(2 * points))


@functools.cache
def text_width(words, size):
    return ImageFont.truetype(str(FONT_FILE), 200).getlength(words) * size / 200


def text(x, y, words, size, fill="#ffffff", outline=None, outline_width=3, anchor="middle", fit=None, **style):
    """A line of Roboto Bold whose capitals are centred on y. It shrinks if it is wider than `fit`."""
    if fit:
        size *= min(1, fit / text_width(words, size))
    if outline:
        style.update(stroke=outline, stroke_width=outline_width, stroke_linejoin="round", paint_order="stroke")
    baseline = y + size * CAP_HEIGHT / 2
    return element("text", escape(words), x=x, y=baseline, font_size=size, fill=fill, text_anchor=anchor, **style)
