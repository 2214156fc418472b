"""Checks the art build and what it made. Takes the assets folder as its argument."""

import io
import re
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from build import build
from pipeline import ArtError, sheets
from pipeline.assets import Assets
from pipeline.workshop import Workshop
from sounds import _synth
from toolkit import Picture, rect, text, text_width

ASSETS = Path(sys.argv.pop(1))


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def build(self, pictures, name="first"):
        assets = Assets()
        for path, picture in pictures.items():
            assets.both(path, picture)
        folder = self.root / name
        folder.mkdir(exist_ok=True)
        written = build(assets.recipes(), folder, Workshop(self.root / f"{name}-cache"))
        return written, {path.name: path.read_bytes() for path in folder.rglob("*.p*")}

    def test_remakes_only_what_changed_and_ends_as_a_fresh_build_would(self):
        word, box = Picture(40, 20, text(20, 10, "Hi", 14)), Picture(9, 7, rect(0, 0, 9, 7, "#ff0000"))
        self.build({"a.png": word, "b.png": word, "c.png": word})
        self.assertEqual(self.build({"a.png": word, "b.png": word, "c.png": word})[0], 0)

        written, files = self.build({"a.png": word, "b.png": box})
        self.assertEqual(written, 3, "b.png and the sheet's two files")
        self.assertEqual(files, self.build({"b.png": box, "a.png": word}, "fresh")[1])
        self.assertEqual(Image.open(io.BytesIO(files["b.png"])).size, (18, 14))

    def test_refuses_bad_sources(self):
        assets = Assets()
        assets.data("twice", "")
        self.assertRaises(ArtError, assets.data, "twice", "")
        self.assertRaises(ArtError, self.build, {"broken.png": Picture(4, 4, "<g>")})
        self.assertRaises(ArtError, sheets.pack, {"wide": Image.new("RGBA", (5000, 2))})

    def test_sheet_frames_keep_a_border_of_their_own_edge(self):
        images = {n: Image.new("RGBA", (3 + n * 7 % 40, 2 + n * 13 % 50), (n, 0, 0, 255)) for n in range(60)}
        sheet, corners = sheets.pack(images)
        for n, (x, y) in corners.items():
            surroundings = sheet.crop((x - 4, y - 4, x + images[n].width + 4, y + images[n].height + 4))
            self.assertEqual([color for _, color in surroundings.getcolors()], [(n, 0, 0, 255)])


class SoundTest(unittest.TestCase):
    def test_one_loudness_without_clipping_or_clicks(self):
        files = sorted(ASSETS.glob("sounds/mobile/*.mp3"))
        self.assertTrue(files)
        for file in files:
            with self.subTest(file.name), tempfile.NamedTemporaryFile() as decoded:
                subprocess.run(["lame", "--quiet", "--decode", file, decoded.name], check=True)
                samples = numpy.frombuffer(wave.open(decoded.name).readframes(-1), "<i2") / 32768
                self.assertAlmostEqual(20 * numpy.log10(_synth.loudness(samples) / _synth.LOUDNESS), 0, delta=1)
                self.assertLess(abs(samples).max(), 0.8)
                self.assertLess(abs(samples[[0, 1, -2, -1]]).max(), 0.01)


class TextTest(unittest.TestCase):
    # Keys, font size, width in points and the number of lines that there is room for. The first match holds.
    BOXES = (
        ("BOARD|STORE", 20, 60, 1),
        ("CHOOSE_TYPE", 18, 288, 1),
        ("SHOW_ANIMATION", 20, 220, 1),
        ("TUTORIAL_.*|FULL_IN_.*|NEED_INPUT_NAME|CANNOT_SAVE", 20, 450, 2),
        ("CANNOT_READ_SAVE|DAMAGED_SAVE.*", 20, 448, 5),
        ("CHOOSE_.*|.*_BALL.*|.*SAVE_GAME|SELECT_GAME|PLAYING_.*|WAIT.*|INPUT_NAME", 22, 400, 1),
        (".*", 22, 360, 4),
    )

    def setUp(self):
        entry = re.compile(r'^"(\w+)" = "([^"]+)";$', re.MULTILINE)
        self.languages = {
            language: dict(entry.findall((ASSETS / f"common/Localized_{language}").read_text("utf-8")))
            for language in ("en", "vi", "ru", "in")
        }

    def test_languages_have_the_same_keys_and_placeholders(self):
        def placeholders(texts):
            return {key: sorted(re.findall(r"[%@]\w+", words)) for key, words in texts.items()}

        for texts in self.languages.values():
            self.assertEqual(placeholders(texts), placeholders(self.languages["en"]))

    def test_texts_fit_their_boxes(self):
        for language, texts in self.languages.items():
            for key, words in texts.items():
                _, size, width, most_lines = next(box for box in self.BOXES if re.fullmatch(box[0], key))
                lines = words.split("\\n")
                if most_lines > 2:
                    lines = wrapped(words, size, width)
                with self.subTest(language=language, key=key):
                    self.assertLessEqual(len(lines), most_lines)
                    self.assertLessEqual(max(text_width(line, size) for line in lines), width)


def wrapped(words, size, width):
    lines = []
    for word in words.split():
        if lines and text_width(f"{lines[-1]} {word}", size) <= width:
            lines[-1] += f" {word}"
        else:
            lines.append(word)
    return lines


if __name__ == "__main__":
    unittest.main()
