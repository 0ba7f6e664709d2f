"""Runs the baker, whose path is in $BAKE, on tiny asset folders."""

import array
import ctypes
import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path


def svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg">{body}</svg>'


def symbol(name, body="", attributes='viewBox="0 0 4 4"'):
    return f'<symbol id="{name}" {attributes}>{body}</symbol>'


def palette(color):
    return svg(f'<linearGradient id="paint"><stop stop-color="{color}"/></linearGradient>')


def rig(sprite):
    return json.dumps(
        {"bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b", "sprite": sprite}]}
    )


# Its left half is painted, by way of a shared shape and the palette.
FLAG = svg(
    '<defs><rect id="half" x="-2" y="-1" width="2" height="4" fill="url(#paint)"/></defs>'
    + symbol("flag", '<use href="#half"/>', 'viewBox="-2 -1 4 4" data-slice="1 0 2 0"')
)
SHORT_BAR = "X:1\nT:t\nM:4/4\nL:1/4\nK:C\nV:lead\nCDEF | CDE | CDEF | CDEF |\n"

# The sources, the first of which is at fault, and what the error must say about it.
BAD_SOURCES = [
    ({"art/ui/bad.svg": svg("\n<symbol>")}, "bad.svg:2"),
    ({"art/ui/bad.svg": svg(symbol("a", '<g fill="url(#gone)"/>'))}, '"gone"'),
    ({"art/ui/bad.svg": svg(symbol("a", '<use href="#gone"/>'))}, '"gone"'),
    ({"art/ui/bad.svg": svg(symbol("a", '<g x="1" x="2"/>'))}, "rsvg-convert"),
    ({"art/ui/bad.svg": svg(symbol("a", "", 'viewBox="0 0 4"'))}, "viewBox"),
    ({"art/ui/bad.svg": svg(symbol("a", "", 'viewBox="0 0 4 2000"'))}, "4000 pixels"),
    (
        {"art/ui/bad.svg": svg(symbol("a", "", 'viewBox="0 0 4 4" data-slice="-1 0 0 0"'))},
        "negative",
    ),
    ({"art/other/bad.svg": svg(symbol("flag"))}, '"flag" is already used'),
    ({"rigs/bad.json": "{"}, "parse error"),
    ({"rigs/bad.json": rig("gone")}, '"gone"'),
    ({"audio/bad.recipes": "a -20\n 0 0 hum 1"}, "bad.recipes:2"),
    ({"audio/bad.recipes": "a -20\n 0 0 ring 0.1 sine 440\na -20"}, '"a" is already used'),
    ({"audio/bad.recipes": "a -20\n 0 0 ring 0.1 sine 440 | gain 30"}, "clipped"),
    ({"audio/bad.recipes": "a nan\n 0 0 ring 0.1 sine 440"}, '"nan" is no number'),
    ({"audio/bad.recipes": "a -20 loop 0.00001\n 0 0 synth 1 sine 440"}, "a loop must last"),
    ({"audio/bad.recipes": "a -20\n 0 0 score s.abc lead", "audio/s.abc": SHORT_BAR}, "Bar"),
]


class Baker(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"
        self.write({"art/palette.svg": palette("#f00"), "art/ui/flag.svg": FLAG})

    def write(self, sources):
        for name, text in sources.items():
            file = self.folder / "assets" / name
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)

    def remove(self, names):
        for name in names:
            (self.folder / "assets" / name).unlink()

    def bake(self, status=0, cache="cache"):
        command = [os.environ["BAKE"], "--assets", "assets", "--cache", cache, "--out", "out"]
        result = subprocess.run(command, cwd=self.folder, capture_output=True, text=True)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def first_pixel_row(self, page=0):
        texture = json.loads((self.out / "sprites.json").read_text())["textures"][page]
        data = (self.out / texture["file"]).read_bytes()
        band = ctypes.create_string_buffer(1 << 16)
        length = int.from_bytes(data[:4], sys.byteorder)
        ctypes.CDLL("liblz4.so.1").LZ4_decompress_safe(data[4:], band, length, len(band))
        return [band.raw[4 * x : 4 * x + 4].hex() for x in range(texture["width"])]

    def test_a_sprite_is_indexed_trimmed_and_extruded(self):
        self.bake()
        index = json.loads((self.out / "sprites.json").read_text())
        pictures = [dict(pixels=[8, 8], patches=[[0, 0, 5, 8, 1, 1]])]
        self.assertEqual(
            index["sprites"]["flag"],
            dict(texture=0, size=[4, 4], pivot=[2, 1], slice=[1, 0, 2, 0], pictures=pictures),
        )
        self.assertEqual(self.first_pixel_row(), ["ff0000ff"] * 5 + ["00000000"] * 2)

    def test_specks_are_cut_apart_and_shrinking_sprites_are_halved(self):
        specks = '<rect x="2" y="2" width="1" height="1"/><rect x="20" width="2" height="2"/>'
        box = 'viewBox="0 0 24 24"'
        icons = svg(symbol("icon", '<rect width="24" height="24"/>', box))
        self.write({
            "art/ui/sky.svg": svg(symbol("sky", specks, box + ' data-scattered="true"')),
            "art/ui/icons.svg": icons.replace("<svg", '<svg data-shrinks="true"'),
            "art/ui/world.svg": svg(symbol("world", '<rect width="24" height="24"/>',
                                           box + ' data-shrinks="true"')),
        })
        self.bake()
        sprites = json.loads((self.out / "sprites.json").read_text())["sprites"]
        patches = sorted(patch[:4] for patch in sprites["sky"]["pictures"][0]["patches"])
        self.assertEqual(patches, [[3, 3, 4, 4], [39, 0, 6, 5]])
        self.assertEqual([p["pixels"] for p in sprites["icon"]["pictures"]], [[48, 48], [24, 24]])
        self.assertEqual([p["pixels"] for p in sprites["world"]["pictures"]], [[48, 48], [24, 24]])
        self.assertTrue(sprites["icon"]["solid"])
        self.assertNotIn("solid", sprites["sky"])

    def test_a_large_sprite_is_cut_into_cells_without_its_clear_ones(self):
        edges = [(0, 0, 160, 20), (0, 140, 160, 20), (0, 0, 20, 160), (140, 0, 20, 160)]
        frame = "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}"/>' for x, y, w, h in edges)
        self.write({"art/ui/frame.svg": svg(symbol("frame", frame, 'viewBox="0 0 160 160"'))})
        self.bake()
        (picture,) = json.loads((self.out / "sprites.json").read_text())["sprites"]["frame"]["pictures"]
        # 320 pixels across make eight cells of 40, and the frame is one cell wide.
        cells = {(x // 40, y // 40) for x, y, *_ in picture["patches"]}
        self.assertEqual(len(picture["patches"]), 28)
        self.assertEqual(cells, {(x, y) for x in range(8) for y in range(8)} - {
            (x, y) for x in range(1, 7) for y in range(1, 7)})

    def test_a_sliced_sprite_whose_middle_is_solid_says_so(self):
        outline = "M2 0H40V38L38 40H0V2z"
        box = 'viewBox="0 0 40 40" data-slice="10 10 10 10"'
        panels = {"panel": f'<path d="{outline}"/>',
                  "holed": f'<path fill-rule="evenodd" d="{outline}M19 19h2v2h-2z"/>',
                  "whole": '<rect width="40" height="40"/>'}
        self.write({"art/ui/panels.svg": svg("".join(symbol(name, body, box)
                                                     for name, body in panels.items()))})
        self.bake()
        sprites = json.loads((self.out / "sprites.json").read_text())["sprites"]
        self.assertEqual({name: "solidMiddle" in sprites[name] for name in panels},
                         {"panel": True, "holed": False, "whole": False})
        self.assertTrue(sprites["whole"]["solid"])

    def test_a_second_bake_follows_edits_and_removals(self):
        extras = {"art/old/gone.svg": svg(symbol("gone")), "rigs/gone.json": rig("gone")}
        self.write(extras)
        self.bake()
        self.remove(extras)
        self.write({"art/palette.svg": palette("#00f")})
        self.bake()
        self.assertEqual(self.first_pixel_row()[0], "0000ffff")
        self.assertEqual({f.name for f in self.out.rglob("*.p[an]g*")}, {"ui-0.page", "flag.png"})

    def test_a_loop_wraps_its_tail_and_is_the_same_every_time(self):
        self.write({"audio/a.recipes": "a -20 loop 1\n 0.75 0 synth 0.5 pinknoise"})
        music = self.out / "audio/a.ogg"
        self.bake()
        first = music.read_bytes()
        self.bake(cache="another")
        self.assertEqual(music.read_bytes(), first)

        decoded = subprocess.check_output(["sox", music, "-t", "s16", "-", "remix", "1"])
        samples = array.array("h", decoded)
        self.assertEqual(len(samples), 44100)
        self.assertGreater(max(samples[:4410]), 100 * max(samples[20000:24410]))

    def test_a_bad_source_is_named(self):
        for sources, complaint in BAD_SOURCES:
            self.write(sources)
            with self.subTest(sources):
                error = self.bake(status=1)
                self.assertIn(next(iter(sources)), error)
                self.assertIn(complaint, error)
                self.assertFalse((self.out / "sprites.json").exists())
            self.remove(sources)


if __name__ == "__main__":
    unittest.main()
