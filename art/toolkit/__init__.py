"""What pictures are drawn with: the palette, SVG shapes, and the parts that give the game its look."""

from pipeline.assets import MAIN_SHEET, ROOT_SHEET

from .icons import ICONS, icon
from .palette import *
from .parts import *
from .svg import *
