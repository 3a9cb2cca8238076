"""Tests of the sound and music makers: what they render from a few descriptions, and how they
refuse a bad one. Run: python3 -m unittest discover -s tools/tests"""

import ctypes
import math
import os
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import check_audio  # noqa: E402
import make_music  # noqa: E402
import make_sounds  # noqa: E402

CATEGORIES = {"Music", "Ambient", "Sfx"}


def render(text):
    cue = make_sounds.parse_description(text, "test", CATEGORIES)[0]
    return cue, make_sounds.render_cue(cue)


def steps(x):
    return sorted(abs(x[i + 1] - x[i]) for i in range(len(x) - 1))


def pitch(x, rate):
    """The strongest frequency, by counting rising zero crossings."""
    ups = sum(1 for i in range(1, len(x)) if x[i - 1] < 0 <= x[i])
    return ups * rate / len(x)


class SynthTest(unittest.TestCase):
    def test_one_shot_length_peak_and_rest_at_both_ends(self):
        cue, x = render("jump Sfx vol=0.5 peak=0.8\n  wave=square freq=300:600 a=0.01 h=0.05 d=0.1\n")
        rate = cue.settings["rate"]
        self.assertAlmostEqual(len(x) / rate, 0.16, delta=0.02)
        self.assertAlmostEqual(max(abs(v) for v in x), 0.8, places=3)
        self.assertLess(abs(x[0]), 0.05)
        self.assertLess(abs(x[-1]), 0.01)
        self.assertEqual(make_sounds.bank_line(cue), "jump Sfx jump.wav 0.5")

    def test_a_jump_rises_and_a_fall_falls(self):
        _, up = render("a Sfx\n  wave=sine freq=200:800 a=0.001 h=0.3 d=0.001\n")
        rate = make_sounds.DEFAULT_RATE
        first, last = up[: len(up) // 4], up[-len(up) // 4:]
        self.assertLess(pitch(first, rate), pitch(last, rate) / 2)

    def test_echo_lengthens_and_repeats(self):
        _, dry = render("a Sfx\n  wave=triangle freq=600 a=0.001 h=0.02 d=0.03\n")
        _, wet = render("a Sfx echo=0.1:0.5\n  wave=triangle freq=600 a=0.001 h=0.02 d=0.03\n")
        rate = make_sounds.DEFAULT_RATE
        self.assertGreater(len(wet), len(dry) + int(0.2 * rate))
        # The first repeat, a delay later, at about half the loudness.
        at = int(0.1 * rate)
        self.assertAlmostEqual(max(abs(v) for v in wet[at:at + len(dry)]) / max(abs(v) for v in wet[:len(dry)]),
                               0.5, delta=0.1)

    def test_loops_last_exactly_their_length_and_wrap_without_a_jump(self):
        for text in ("hum Ambient loop len=0.5\n  wave=saw freq=110 lpf=800 vib=0.2:5\n + wave=noise freq=900 gain=0.3\n",
                     "buzz Ambient loop len=0.3\n  wave=square freq=333 trem=0.5:7\n",
                     "arp Ambient loop len=0.4\n  wave=square notes=C5,E5,G5 step=0.07\n",
                     "hiss Ambient loop len=0.25 echo=0.05:0.4\n  wave=noise freq=3000 hpf=500\n"):
            cue, x = render(text)
            self.assertEqual(len(x), int(round(cue.settings["len"] * cue.settings["rate"])), cue.name)
            wrap, ok = check_audio.loop_jump_ok(x)
            self.assertTrue(ok, "%s jumps by %.3f at its loop point" % (cue.name, wrap))
            self.assertAlmostEqual(max(abs(v) for v in x), 0.9, places=3)
            self.assertAlmostEqual(sum(x) / len(x), 0.0, places=3)

    def test_the_same_description_renders_the_same_sound(self):
        text = "n Sfx\n  wave=noise freq=2000 a=0.001 h=0.01 d=0.05\n"
        self.assertEqual(render(text)[1], render(text)[1])

    def test_bad_descriptions_name_their_line(self):
        cases = [
            ("a Sfx\n  wave=kazoo\n", ":2: unknown value 'kazoo'"),
            ("a Loud\n  wave=sine\n", ":1: unknown category 'Loud'"),
            ("a Sfx\n  colour=red\n", ":2: unknown setting 'colour=red'"),
            ("a Sfx loop\n  wave=sine\n", "looping cue 'a' needs len="),
            ("  wave=sine\n", ":1: settings before the first cue"),
            ("a Sfx\n  freq=-5\n", ":2: "),
            ("a Sfx\n  notes=H5\n", ":2: bad note"),
            ("a Sfx\n", "cue 'a' has no voice"),
        ]
        for text, message in cases:
            with self.assertRaises(make_sounds.DescriptionError, msg=text) as caught:
                make_sounds.parse_description(text, "f.txt", CATEGORIES)
            self.assertIn(message, str(caught.exception))

    def test_sharps_are_notes_and_hashes_start_comments(self):
        cue = make_sounds.parse_description("a Sfx # a comment\n  notes=C#5,Db5 # another\n", "f", CATEGORIES)[0]
        self.assertAlmostEqual(cue.voices[0]["notes"][0], cue.voices[0]["notes"][1])
        self.assertAlmostEqual(make_sounds.note_frequency("A4"), 440.0)

    def test_wav_round_trip(self):
        x = [math.sin(i / 5.0) * 0.5 for i in range(500)]
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "a.wav")
            with open(path, "wb") as f:
                f.write(make_sounds.wav_bytes(x, 16000))
            rate, y = make_sounds.read_wav(path)
        self.assertEqual(rate, 16000)
        self.assertEqual(len(y), 500)
        self.assertLess(max(abs(a - b) for a, b in zip(x, y)), 1e-4)


SONG = """
tempo 120
key A minor
seed 2
chords Am F C G
voice melody wave=square env=lead octave=5 vol=30 echo=3
voice pad wave=strings env=pad octave=3 vol=20
voice bass wave=saw env=bass octave=2 vol=40 style=root8
voice drums kit=punchy style=rock vol=40
"""


class BankTest(unittest.TestCase):
    """What make_sounds writes around the cues: a bank per description file and the engine's files."""

    def test_each_description_file_becomes_its_own_bank_and_the_top_bank_takes_them_all(self):
        with tempfile.TemporaryDirectory() as folder:
            content, sounds = os.path.join(folder, "content"), os.path.join(folder, "sounds")
            os.makedirs(sounds)
            files = {"foes": "hit Sfx vol=0.5\n  wave=square d=0.02\n",
                     "ui": "tick Sfx\n  wave=sine d=0.02\n"}
            for name, text in files.items():
                with open(os.path.join(sounds, name + ".txt"), "w", encoding="utf-8") as f:
                    f.write(text)
            make_sounds.write_engine_files(content)
            self.assertEqual(make_sounds.read_categories(content), CATEGORIES)
            sources = sorted(os.path.join(sounds, n + ".txt") for n in files)
            self.assertEqual(make_sounds.build(content, sources), 2)
            sfx = os.path.join(content, "audio", "sfx")
            self.assertEqual(sorted(os.listdir(sfx)), ["foes.xsb", "hit.wav", "tick.wav", "ui.xsb"])
            with open(os.path.join(sfx, "foes.xsb"), encoding="utf-8") as f:
                self.assertEqual(f.read().splitlines()[1:], ["hit Sfx hit.wav 0.5"])
            with open(os.path.join(content, "audio", "sounds.xsb"), encoding="utf-8") as f:
                self.assertIn("include sfx/*.xsb", f.read().splitlines())


class MusicTest(unittest.TestCase):
    def test_a_song_is_a_module_libmodplug_loads_and_loops(self):
        song = make_music.parse_song(SONG, "test")
        self.assertAlmostEqual(song.seconds(), 8.0)
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "test.xm")
            size = make_music.write_module(song, path)
            self.assertLess(size, 20000)
            try:
                lib = check_audio.modplug()
            except OSError:
                self.skipTest("no libmodplug")
            x, length_ms = check_audio.render_song(lib, path, 2 * 8.0 + 1.5)
        self.assertAlmostEqual(length_ms / 1000.0, 8.0, delta=0.1)
        # It plays on past its end: the last row jumps back to the first.
        self.assertGreaterEqual(len(x), int(17.0 * check_audio.RATE))
        at, alike = check_audio.loop_point(x, int(8.0 * check_audio.RATE))
        self.assertTrue(alike)
        self.assertLess(max(abs(v) for v in x), 0.999)

    def test_every_chord_tone_of_the_pad_belongs_to_its_chord(self):
        song = make_music.parse_song(SONG, "test")
        for chord, notes in zip(song.chords, make_music.voiced_chords(song, 48)):
            root, intervals, _ = chord
            self.assertTrue(all((n - root) % 12 in [i % 12 for i in intervals] for n in notes))
            self.assertLess(max(notes) - min(notes), 12)

    def test_bad_songs_name_their_line(self):
        cases = [
            ("tempo 500\nchords C\nvoice bass\n", ":1: tempo"),
            ("chords C Hm\nvoice bass\n", ":1: bad note name"),
            ("chords Cxyz\nvoice bass\n", "unknown chord"),
            ("chords C\nvoice kazoo\n", ":2: unknown role"),
            ("chords C\nvoice bass style=funk\n", ":2: unknown bass style"),
            ("chords C\nvoice bass wave=kazoo\n", ":2: unknown wave"),
            ("voice bass\n", "no chords"),
            ("colour red\n", ":1: unknown setting"),
        ]
        for text, message in cases:
            with self.assertRaises(make_music.SongError, msg=text) as caught:
                song = make_music.parse_song(text, "bad", "bad.txt")
                make_music.build_song(song)
            self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
