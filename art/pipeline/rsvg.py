"""Renders SVG with librsvg in this process: starting rsvg-convert takes ten times as long as drawing a button."""

import ctypes
from contextlib import ExitStack
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_void_p

from PIL import Image

from . import FONT_FILE, ArtError


class _GError(ctypes.Structure):
    _fields_ = [("domain", ctypes.c_uint32), ("code", c_int), ("message", c_char_p)]


_ErrorOut = POINTER(POINTER(_GError))
_Rectangle = c_double * 4
_ARGB32 = 0

# Symbols are also looked up in what librsvg links to: GObject, cairo and fontconfig.
_library = ctypes.CDLL("librsvg-2.so.2")
for _name, _result, *_arguments in (
    ("rsvg_handle_new_from_data", c_void_p, c_char_p, c_size_t, _ErrorOut),
    ("rsvg_handle_render_document", c_int, c_void_p, c_void_p, POINTER(_Rectangle), _ErrorOut),
    ("g_object_unref", None, c_void_p),
    ("cairo_image_surface_create_for_data", c_void_p, c_void_p, c_int, c_int, c_int, c_int),
    ("cairo_surface_destroy", None, c_void_p),
    ("cairo_create", c_void_p, c_void_p),
    ("cairo_destroy", None, c_void_p),
    ("FcConfigCreate", c_void_p),
    ("FcConfigAppFontAddFile", c_int, c_void_p, c_char_p),
    ("FcConfigSetCurrent", c_int, c_void_p),
):
    getattr(_library, _name).restype, getattr(_library, _name).argtypes = _result, _arguments


def use_only_the_game_font():
    """Keeps text from depending on the fonts and font settings of the machine."""
    config = _library.FcConfigCreate()
    if not _library.FcConfigAppFontAddFile(config, bytes(FONT_FILE)):
        raise ArtError(f"{FONT_FILE} is missing; it comes with fonts-roboto-unhinted")
    _library.FcConfigSetCurrent(config)


def rasterize(document, width, height):
    """The bytes of an SVG document as an image with straight alpha."""
    error = POINTER(_GError)()
    pixels = ctypes.create_string_buffer(4 * width * height)
    with ExitStack() as cleanup:
        if handle := _library.rsvg_handle_new_from_data(document, len(document), byref(error)):
            cleanup.callback(_library.g_object_unref, handle)
            surface = _library.cairo_image_surface_create_for_data(pixels, _ARGB32, width, height, 4 * width)
            cleanup.callback(_library.cairo_surface_destroy, surface)
            context = _library.cairo_create(surface)
            cleanup.callback(_library.cairo_destroy, context)
            _library.rsvg_handle_render_document(handle, context, _Rectangle(0, 0, width, height), byref(error))
    if error:
        raise ArtError(f"{error.contents.message.decode().strip()} in {document.decode()}")
    return Image.frombytes("RGBA", (width, height), pixels.raw, "raw", "BGRa")
