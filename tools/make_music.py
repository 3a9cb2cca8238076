#!/usr/bin/env python3
"""Music maker: writes each song of tools/music/<song>.txt as content/music/<song>.xm, a looping
tracker module with synthesised instruments that SDL2_mixer plays itself (through libmodplug).

Run: python3 tools/make_music.py [content folder]
A song the code names "music/<song>" (a Song... constant in a name header) is the file
tools/music/<song>.txt; adding a song is adding that file, running this tool and committing the
.xm with it (the output is deterministic). The tool lists the songs the code names that have no
file yet, and the shell tests fail while one is left. The whole song is one loop: its last row
jumps back to the first, so the tracker plays on without a seam. tools/check_audio.py renders the
songs and measures their levels and loop points.

Description format ('#' at the start of a word starts a comment), one setting per line:
    tempo 120              beats per minute
    beats 4                beats in a bar (3 or 4); a beat is four rows
    swing 0.2              0..0.5: every other row a little longer
    gain 1.3               scales every voice's volume (a quiet arrangement made as loud as the rest)
    key D minor            root and mode (major minor dorian phrygian lydian mixolydian harmonic)
    seed 3                 picks the melody (another number, another tune on the same chords)
    chords Dm Bb F C ...   one chord per bar; 'Dm*2' holds it two bars; 'C/E' a chord over a bass
                           note; more 'chords' lines add bars. Chords: C Cm C7 Cm7 Cmaj7 Cdim Caug
                           Csus2 Csus4 C5 Cadd9. The number of bars should be a multiple of four.
    voice <role> <setting=value> ...   one line per voice (a track of the song):
        roles: melody  a generated tune (form=ABAC density=0..1 range=semitones legato=0..1)
               tune    a written tune: notes=D5.2,F5,A5.4,r.2 ... (note or r, '.' and its length
                       in rows, default 2), repeated to fill the loop
               bass    style=whole|half|root4|root8|octave8|fifths|walk|pulse16|tresillo
               pad     style=hold|half|pulse4|offbeat  (three chord tones, voice-led)
               arp     style=up16|updown16|up8|broken8|alberti
               drums   style=rock|halftime|four|march|drive|soft|shuffle  fills=4|8|0
        settings: wave=square|pulse25|pulse12|saw|triangle|sine|organ|flute|strings|choir|glass
                  env=pluck|lead|pad|organ|bass|stab   octave=N (the voice's lowest octave)
                  vol=0..64   pan=0..255   vib=depth (auto-vibrato, 0..15)
                  echo=rows (a quieter copy of the voice, that many rows late, on its own track)
                  kit=punchy|soft|chip|heavy (drums)
"""

import glob
import math
import os
import random
import re
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import make_sounds  # noqa: E402
import xmfile  # noqa: E402

ROWS_PER_BEAT = 4
SPEED = 6  # ticks per row: the module's BPM is then the song's beats per minute
COMMENT = re.compile(r"(^|\s)#.*")

MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10], "dorian": [0, 2, 3, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10], "lydian": [0, 2, 4, 6, 7, 9, 11], "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
}
CHORDS = {
    "": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10], "maj7": [0, 4, 7, 11],
    "dim": [0, 3, 6], "aug": [0, 4, 8], "sus2": [0, 2, 7], "sus4": [0, 5, 7], "5": [0, 7], "add9": [0, 4, 7, 14],
}
PITCH = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class SongError(Exception):
    pass


# ---- reading ---------------------------------------------------------------------------------


def pitch_class(text):
    m = re.match(r"([A-G])([#b]?)", text)
    if not m:
        raise ValueError("bad note name '%s'" % text)
    return (PITCH[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12, m.end()


def parse_chord(token):
    """(root pitch class, intervals, bass pitch class, bars)."""
    bars = 1
    if "*" in token:
        token, n = token.split("*", 1)
        bars = int(n)
    main, _, bass = token.partition("/")
    root, used = pitch_class(main)
    quality = main[used:]
    if quality not in CHORDS:
        raise ValueError("unknown chord '%s'" % main)
    return root, CHORDS[quality], pitch_class(bass)[0] if bass else root, bars


def midi_of(name):
    """MIDI number of a note name such as C4 (60) or F#5."""
    pc, used = pitch_class(name)
    return pc + 12 * (int(name[used:]) + 1)


class Voice:
    def __init__(self, role, settings, where):
        self.role = role
        self.where = where
        self.s = settings

    def get(self, key, default):
        return self.s.get(key, default)


class Song:
    def __init__(self, name):
        self.name = name
        self.tempo = 120
        self.beats = 4
        self.swing = 0.0
        self.gain = 1.0
        self.root = 0
        self.mode = MODES["major"]
        self.seed = 1
        self.chords = []  # one (root, intervals, bass) per bar
        self.voices = []

    @property
    def bar_rows(self):
        return self.beats * ROWS_PER_BEAT

    def seconds(self):
        return len(self.chords) * self.beats * 60.0 / self.tempo


ROLES = ("melody", "tune", "bass", "pad", "arp", "drums")


def parse_song(text, name, source="<text>"):
    song = Song(name)
    for number, raw in enumerate(text.splitlines(), 1):
        words = COMMENT.sub("", raw).split()
        if not words:
            continue
        where = "%s:%d" % (source, number)
        try:
            _song_line(song, words, where)
        except (ValueError, IndexError) as e:
            raise SongError("%s: %s" % (where, e)) from None
    if not song.chords:
        raise SongError("%s: no chords" % source)
    if not song.voices:
        raise SongError("%s: no voices" % source)
    return song


def _song_line(song, words, where):
    key, args = words[0], words[1:]
    if key == "tempo":
        song.tempo = int(args[0])
        if not 32 <= song.tempo <= 255:
            raise ValueError("tempo 32..255")
    elif key == "beats":
        song.beats = int(args[0])
        if song.beats not in (3, 4):
            raise ValueError("beats is 3 or 4")
    elif key == "swing":
        song.swing = float(args[0])
        if not 0 <= song.swing <= 0.5:
            raise ValueError("swing 0..0.5")
    elif key == "gain":
        song.gain = float(args[0])
        if not 0.1 <= song.gain <= 4:
            raise ValueError("gain 0.1..4")
    elif key == "key":
        song.root = pitch_class(args[0])[0]
        if args[1] not in MODES:
            raise ValueError("unknown mode '%s'" % args[1])
        song.mode = MODES[args[1]]
    elif key == "seed":
        song.seed = int(args[0])
    elif key == "chords":
        for token in args:
            root, intervals, bass, bars = parse_chord(token)
            song.chords += [(root, intervals, bass)] * bars
    elif key == "voice":
        if args[0] not in ROLES:
            raise ValueError("unknown role '%s' (%s)" % (args[0], " ".join(ROLES)))
        settings = {}
        for word in args[1:]:
            k, sep, v = word.partition("=")
            if not sep:
                raise ValueError("setting '%s' wants key=value" % word)
            settings[k] = v
        song.voices.append(Voice(args[0], settings, where))
    else:
        raise ValueError("unknown setting '%s'" % key)


# ---- instruments -----------------------------------------------------------------------------

CYCLE = 256


def _harmonics(amps):
    """One cycle of CYCLE samples from (harmonic, amplitude) pairs, scaled to 16 bits."""
    x = [sum(a * math.sin(2 * math.pi * h * i / CYCLE) for h, a in amps) for i in range(CYCLE)]
    top = max(abs(v) for v in x)
    return [int(round(v / top * 30000)) for v in x]


def _pulse(duty, count):
    return [(k, math.sin(math.pi * k * duty) / k) for k in range(1, count + 1)]


SINGLE_CYCLES = {
    "square": lambda: _harmonics([(k, 1.0 / k) for k in range(1, 32, 2)]),
    "pulse25": lambda: _harmonics(_pulse(0.25, 31)),
    "pulse12": lambda: _harmonics(_pulse(0.125, 40)),
    "saw": lambda: _harmonics([(k, 1.0 / k) for k in range(1, 40)]),
    "triangle": lambda: _harmonics([(k, (-1) ** (k // 2) / (k * k)) for k in range(1, 20, 2)]),
    "sine": lambda: _harmonics([(1, 1.0)]),
    "organ": lambda: _harmonics([(1, 1.0), (2, 0.6), (3, 0.35), (4, 0.25), (6, 0.12), (8, 0.1)]),
    "flute": lambda: _harmonics([(1, 1.0), (2, 0.25), (3, 0.12), (4, 0.04)]),
    "glass": lambda: _harmonics([(1, 1.0), (3, 0.35), (5, 0.2), (7, 0.1)]),
}


def _ensemble(partials, cycles=48, per_cycle=64):
    """Three detuned copies (cycles-1, cycles, cycles+1 periods in the loop): a chorus that loops."""
    length = cycles * per_cycle
    x = [0.0] * length
    for c, gain in ((cycles - 1, 0.8), (cycles, 1.0), (cycles + 1, 0.8)):
        for h, a in partials:
            if h * c * 2 >= length:
                continue
            w = 2 * math.pi * h * c / length
            for i in range(length):
                x[i] += gain * a * math.sin(w * i)
    top = max(abs(v) for v in x)
    return [int(round(v / top * 120)) for v in x], cycles, length


ENSEMBLES = {
    "strings": lambda: _ensemble([(k, 1.0 / k) for k in range(1, 24)]),
    "choir": lambda: _ensemble([(1, 1.0), (2, 0.35), (3, 0.25), (4, 0.08), (5, 0.05)], cycles=40),
}

# Volume envelopes in ticks (a tick is a sixth of a row), with the held point and the release speed.
ENVELOPES = {
    "pluck": ([(0, 64), (3, 46), (12, 24), (36, 8), (72, 0)], None, 1024),
    "lead": ([(0, 0), (1, 64), (10, 50)], 2, 1800),
    "pad": ([(0, 0), (30, 58), (60, 50)], 2, 600),
    "organ": ([(0, 64), (4, 56)], 1, 2400),
    "bass": ([(0, 64), (6, 52), (48, 36)], 2, 3000),
    "stab": ([(0, 64), (4, 34), (14, 0)], None, 2048),
}


def tonal_instrument(voice, name):
    wave = voice.get("wave", "square")
    if wave in SINGLE_CYCLES:
        data, cycles, length, bits = SINGLE_CYCLES[wave](), 1, CYCLE, 16
    elif wave in ENSEMBLES:
        data, cycles, length, bits = *ENSEMBLES[wave](), 8  # long loops: 8 bits keep the file small
    else:
        raise ValueError("unknown wave '%s'" % wave)
    sample = xmfile.Sample(wave, data, bits=bits, loop=(0, length), panning=int(voice.get("pan", 128)),
                           tune=xmfile.tune_for_cycle(cycles, length))
    env = voice.get("env", "lead")
    if env not in ENVELOPES:
        raise ValueError("unknown env '%s'" % env)
    points, sustain, fadeout = ENVELOPES[env]
    depth = int(voice.get("vib", 0))
    return xmfile.Instrument(name, [sample], envelope=points, sustain=sustain, fadeout=fadeout,
                             vibrato=(0, 12, depth, 10) if depth else (0, 0, 0, 0))


# Drum sounds as make_sounds cue descriptions, per kit; each is rendered once and mapped to a key.
DRUM_KEYS = {"kick": 49, "snare": 51, "hat": 54, "open": 56, "clap": 53, "tom": 58}
KITS = {
    "punchy": {
        "kick": "wave=sine freq=160:48 a=0.001 h=0.02 d=0.2 curve=1.5\n + wave=noise freq=900 a=0.001 h=0.003 d=0.02 "
                "lpf=3000 gain=0.4",
        "snare": "wave=noise freq=3000 a=0.001 h=0.01 d=0.14 lpf=7000 hpf=400\n + wave=triangle freq=190:150 a=0.001 "
                 "h=0.01 d=0.07 gain=0.7",
        "hat": "wave=noise freq=8000 a=0.001 h=0.004 d=0.04 hpf=6000",
        "open": "wave=noise freq=8000 a=0.001 h=0.02 d=0.2 hpf=5000",
        "clap": "wave=noise freq=2500 a=0.001 h=0.005 d=0.02 hpf=800\n + wave=noise freq=2500 a=0.001 h=0.01 d=0.12 "
                "hpf=800 delay=0.02",
        "tom": "wave=sine freq=220:110 a=0.001 h=0.02 d=0.22",
    },
    "soft": {
        "kick": "wave=sine freq=120:50 a=0.002 h=0.02 d=0.18",
        "snare": "wave=noise freq=2000 a=0.002 h=0.01 d=0.1 lpf=4000 hpf=600 gain=0.8",
        "hat": "wave=noise freq=6000 a=0.002 h=0.004 d=0.03 hpf=5000",
        "open": "wave=noise freq=6000 a=0.004 h=0.02 d=0.15 hpf=4000",
        "clap": "wave=noise freq=1600 a=0.002 h=0.01 d=0.08 lpf=3000 hpf=500",
        "tom": "wave=triangle freq=200:120 a=0.002 h=0.02 d=0.2",
    },
    "chip": {
        "kick": "wave=square freq=180:40 a=0.001 h=0.02 d=0.12 lpf=2000",
        "snare": "wave=noise freq=1800 a=0.001 h=0.03 d=0.1",
        "hat": "wave=noise freq=9000 a=0.001 h=0.01 d=0.02",
        "open": "wave=noise freq=9000 a=0.001 h=0.05 d=0.1",
        "clap": "wave=noise freq=1200 a=0.001 h=0.02 d=0.08",
        "tom": "wave=square freq=240:120 a=0.001 h=0.03 d=0.12 lpf=2000",
    },
    "heavy": {
        "kick": "wave=sine freq=140:38 a=0.001 h=0.03 d=0.26 curve=1.3\n + wave=noise freq=600 a=0.001 h=0.004 "
                "d=0.03 lpf=2000 gain=0.6",
        "snare": "wave=noise freq=2600 a=0.001 h=0.02 d=0.2 lpf=6000 hpf=300\n + wave=triangle freq=170:130 a=0.001 "
                 "h=0.02 d=0.1 gain=0.8",
        "hat": "wave=noise freq=7000 a=0.001 h=0.005 d=0.05 hpf=5000",
        "open": "wave=noise freq=7000 a=0.001 h=0.03 d=0.18 hpf=4000",
        "clap": "wave=noise freq=2000 a=0.001 h=0.01 d=0.15 hpf=600",
        "tom": "wave=sine freq=160:80 a=0.001 h=0.03 d=0.2\n + wave=noise freq=500 a=0.001 h=0.005 d=0.04 lpf=1500 "
               "gain=0.3",
    },
}
DRUM_RATE = 16000


def drum_instrument(kit_name, used):
    """The kit as one instrument, a sample per drum on its key; only the drums in `used` (xm notes)."""
    if kit_name not in KITS:
        raise ValueError("unknown kit '%s'" % kit_name)
    samples, keymap = [], [0] * 96
    parts = [(part, note) for part, note in sorted(DRUM_KEYS.items(), key=lambda kv: kv[1]) if note in used]
    for index, (part, note) in enumerate(parts):
        text = "%s Music rate=%d\n    %s\n" % (part, DRUM_RATE, KITS[kit_name][part].replace("\n", "\n   "))
        cue = make_sounds.parse_description(text, "kit %s" % kit_name)[0]
        data = [max(-127, min(127, int(round(v * 127)))) for v in make_sounds.render_cue(cue)]
        samples.append(xmfile.Sample(part, data, bits=8, tune=xmfile.tune_for_rate(DRUM_RATE, note)))
        keymap[note - 1] = index
    return xmfile.Instrument("kit " + kit_name, samples, keymap=keymap)


# ---- composing -------------------------------------------------------------------------------


class Track:
    """One tracker channel's notes: row -> (xm note, volume 0..64)."""

    def __init__(self, instrument):
        self.instrument = instrument
        self.events = {}

    def note(self, row, midi, volume):
        self.events[row] = (max(1, min(96, midi - 11)), max(0, min(64, int(volume))))

    def off(self, row):
        self.events.setdefault(row, (xmfile.KEY_OFF, None))


def chord_tones(chord, low, high):
    root, intervals, _ = chord
    pcs = {(root + i) % 12 for i in intervals}
    return [m for m in range(low, high + 1) if m % 12 in pcs]


def scale_for(song, chord):
    """The key's scale, with any note a semitone off a chord tone moved onto the chord tone."""
    root, intervals, _ = chord
    chord_pcs = {(root + i) % 12 for i in intervals}
    pcs = set()
    for d in song.mode:
        pc = (song.root + d) % 12
        for c in chord_pcs:
            if (pc - c) % 12 in (1, 11) and c not in {(song.root + e) % 12 for e in song.mode}:
                pc = c
        pcs.add(pc)
    return pcs


def nearest(candidates, target):
    return min(candidates, key=lambda m: (abs(m - target), m))


class Rng:
    """Python's generator, of which only random() is kept the same from one Python to the next."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def uniform(self):
        return self.r.random()

    def choice(self, items):
        return items[min(len(items) - 1, int(self.uniform() * len(items)))]


def compose_bass(song, voice, track, total_rows):
    style = voice.get("style", "root8")
    base = 12 * (int(voice.get("octave", 2)) + 1)
    vol = int(voice.get("vol", 48))
    bar = song.bar_rows
    for b, chord in enumerate(song.chords):
        root = base + (chord[2] - base) % 12
        fifth = root + 7
        nxt = song.chords[(b + 1) % len(song.chords)]
        next_root = base + (nxt[2] - base) % 12
        start = b * bar
        plan = {
            "whole": [(0, root)],
            "half": [(0, root), (bar // 2, root)],
            "root4": [(r, root) for r in range(0, bar, 4)],
            "root8": [(r, root) for r in range(0, bar, 2)],
            "octave8": [(r, root + (12 if (r // 2) % 2 else 0)) for r in range(0, bar, 2)],
            "fifths": [(r, root if (r // 4) % 2 == 0 else fifth) for r in range(0, bar, 4)],
            "pulse16": [(r, root) for r in range(bar)],
            "tresillo": [(0, root), (6, root), (12, fifth if bar == 16 else root)],
            "walk": _walk(root, chord, next_root, bar),
        }.get(style)
        if plan is None:
            raise ValueError("unknown bass style '%s'" % style)
        for r, midi in plan:
            accent = 6 if r % ROWS_PER_BEAT == 0 else 0
            track.note(start + r, midi, vol - 6 + accent)
        if style in ("root8", "octave8", "pulse16", "root4"):
            step = {"root8": 2, "octave8": 2, "pulse16": 1, "root4": 4}[style]
            for r in range(0, bar, step):
                if step > 1:
                    track.off(start + r + step - 1)


def _walk(root, chord, next_root, bar):
    third = root + chord[1][1]
    fifth = root + 7
    approach = next_root - 1 if next_root > root else next_root + 1
    notes = [root, third, fifth, approach][: bar // 4]
    return [(i * 4, m) for i, m in enumerate(notes)]


def voiced_chords(song, low):
    """Three chord tones per bar, each bar's voicing as close as it can be to the one before."""
    out, prev = [], None
    for chord in song.chords:
        root, intervals, _ = chord
        pcs = [(root + i) % 12 for i in intervals]
        if len(pcs) > 3:
            pcs = [pcs[0], pcs[1], pcs[3]]  # the fifth gives way to the seventh or ninth
        while len(pcs) < 3:
            pcs.append(pcs[0])
        options = []
        for inv in range(3):
            order = pcs[inv:] + pcs[:inv]
            notes = [low + (order[0] - low) % 12]
            for pc in order[1:]:
                notes.append(notes[-1] + ((pc - notes[-1]) % 12 or 12))
            options.append(notes)
        pick = options[0] if prev is None else min(options, key=lambda n: sum(abs(a - b) for a, b in zip(n, prev)))
        out.append(pick)
        prev = pick
    return out


def compose_pad(song, voice, tracks):
    style = voice.get("style", "hold")
    low = 12 * (int(voice.get("octave", 4)) + 1)
    vol = int(voice.get("vol", 24))
    bar = song.bar_rows
    for b, notes in enumerate(voiced_chords(song, low)):
        start = b * bar
        hits = {"hold": [0], "half": [0, bar // 2], "pulse4": list(range(0, bar, 4)),
                "offbeat": list(range(2, bar, 4))}.get(style)
        if hits is None:
            raise ValueError("unknown pad style '%s'" % style)
        for k, midi in enumerate(notes):
            for h in hits:
                tracks[k].note(start + h, midi, vol)
                if style in ("pulse4", "offbeat"):
                    tracks[k].off(start + h + 1)


def compose_arp(song, voice, track):
    style = voice.get("style", "up16")
    low = 12 * (int(voice.get("octave", 5)) + 1)
    vol = int(voice.get("vol", 20))
    bar = song.bar_rows
    for b, notes in enumerate(voiced_chords(song, low)):
        seq = {
            "up16": (notes + [notes[0] + 12], 1),
            "updown16": (notes + [notes[0] + 12] + notes[:0:-1], 1),
            "up8": (notes + [notes[0] + 12], 2),
            "broken8": ([notes[0], notes[2], notes[0] + 12, notes[2]], 2),
            "alberti": ([notes[0], notes[2], notes[1], notes[2]], 2),
        }.get(style)
        if seq is None:
            raise ValueError("unknown arp style '%s'" % style)
        pattern, step = seq
        for i, r in enumerate(range(0, bar, step)):
            track.note(b * bar + r, pattern[i % len(pattern)], vol + (4 if r % ROWS_PER_BEAT == 0 else 0))


DRUM_STYLES = {
    # per bar of four beats: rows of kick, snare, closed hat, open hat
    "rock": ([0, 8, 10], [4, 12], list(range(0, 16, 2)), []),
    "halftime": ([0, 10], [8], list(range(0, 16, 2)), [14]),
    "four": ([0, 4, 8, 12], [4, 12], [2, 6, 10, 14], []),
    "march": ([0, 8], [4, 12, 14, 15], list(range(0, 16, 4)), []),
    "drive": ([0, 3, 6, 8, 11, 14], [4, 12], list(range(0, 16, 2)), []),
    "soft": ([0, 10], [], list(range(0, 16, 2)), [12]),
    "shuffle": ([0, 8], [4, 12], [0, 3, 4, 7, 8, 11, 12, 15], []),
}


def compose_drums(song, voice, tracks):
    """Kick, snare (with the fills' toms) and hats on three tracks."""
    style = voice.get("style", "rock")
    if style not in DRUM_STYLES:
        raise ValueError("unknown drum style '%s'" % style)
    vol = int(voice.get("vol", 48))
    fills = int(voice.get("fills", 4))
    kick, snare, hat, open_hat = DRUM_STYLES[style]
    bar = song.bar_rows
    backbeat = 64 if style in ("four", "shuffle") else 62  # a clap or the snare
    for b in range(len(song.chords)):
        start = b * bar
        fill = fills > 0 and (b + 1) % fills == 0
        for r in kick:
            if r < bar:
                tracks[0].note(start + r, 60, vol + (4 if r == 0 else 0))
        for r in snare:
            if r < bar and not (fill and r >= bar - 4):
                tracks[1].note(start + r, backbeat, vol - 4)
        for r in hat:
            if r < bar:
                tracks[2].note(start + r, 65, vol - 22 + (6 if r % 4 == 0 else 0))
        for r in open_hat:
            if r < bar:
                tracks[2].note(start + r, 67, vol - 18)
        if fill:
            for k, r in enumerate(range(bar - 4, bar)):
                tracks[1].note(start + r, 62 if k % 2 == 0 else 69, vol - 14 + 4 * k)


def compose_melody(song, voice, track):
    rng = Rng(song.seed * 7919 + zlib.crc32(song.name.encode()))
    low = 12 * (int(voice.get("octave", 5)) + 1)
    high = low + int(voice.get("range", 14))
    vol = int(voice.get("vol", 40))
    density = float(voice.get("density", 0.5))
    legato = float(voice.get("legato", 0.85))
    form = voice.get("form", "ABAC")
    bar = song.bar_rows
    phrase = 2 * bar
    phrases = max(1, len(song.chords) // 2)
    motifs = {}
    notes = []  # (row, midi)
    prev = nearest(chord_tones(song.chords[0], low, high), (low + high) // 2)
    for p in range(phrases):
        letter = form[p % len(form)]
        if letter not in motifs:
            motifs[letter] = _motif(rng, phrase, bar, density, last=(p == phrases - 1))
        rhythm, moves = motifs[letter]
        for k, r in enumerate(rhythm):
            row = p * phrase + r
            chord = song.chords[min(len(song.chords) - 1, row // bar)]
            midi = _next_pitch(song, chord, prev, moves[k], low, high, strong=(k == 0 or r % 8 == 0))
            notes.append((row, midi))
            prev = midi
    # The last note leads back to the first: a chord tone a step or a few away from it.
    if len(notes) > 1:
        first = notes[0][1]
        pool = [m for m in chord_tones(song.chords[-1], low, high) if 0 < abs(m - first) <= 7] or [notes[-1][1]]
        notes[-1] = (notes[-1][0], nearest(pool, first + 2))
    _place(track, notes, len(song.chords) * bar, vol, legato)


def _next_pitch(song, chord, prev, move, low, high, strong):
    """Moves `move` steps along the scale from prev, turning back at the range's ends and toward
    the middle when far from it; a strong beat lands on the nearest chord tone."""
    scale = [m for m in range(low, high + 1) if m % 12 in scale_for(song, chord)]
    at = scale.index(nearest(scale, prev))
    middle = (low + high) / 2.0
    if move and (prev - middle) * move > 0 and abs(prev - middle) > (high - low) / 3.0:
        move = -move
    to = at + move
    if not 0 <= to < len(scale):
        to = at - move
    to = max(0, min(len(scale) - 1, to))
    target = scale[to]
    if strong:
        tones = chord_tones(chord, low, high)
        if move:
            ahead = [m for m in tones if (m - prev) * move > 0]
            target = nearest(ahead or tones, target)
        else:
            target = nearest(tones, target)
    return target


def _motif(rng, length, bar, density, last):
    """A phrase's rhythm (rows) and its melodic moves in scale steps."""
    rows = [0]
    r = 0
    while True:
        roll = rng.uniform()
        step = 2 if roll < density else (4 if roll < density + (1 - density) * 0.7 else 6)
        if r % 4 == 2 and step == 4:
            step = 2
        r += step
        if r >= length - (bar // 2 if last else 2):
            break
        rows.append(r)
    moves = []
    for _ in rows:
        roll = rng.uniform()
        if roll < 0.5:
            moves.append(rng.choice([-1, 1]))
        elif roll < 0.75:
            moves.append(rng.choice([-2, 2]))
        elif roll < 0.87:
            moves.append(rng.choice([-3, 3, -4, 4]))
        elif roll < 0.95:
            moves.append(0)
        else:
            moves.append(rng.choice([-5, 5]))
    return rows, moves


def _place(track, notes, total_rows, vol, legato):
    for i, (row, midi) in enumerate(notes):
        nxt = notes[i + 1][0] if i + 1 < len(notes) else notes[0][0] + total_rows
        length = nxt - row
        track.note(row, midi, vol + (4 if row % 8 == 0 else 0))
        held = max(1, int(round(length * legato)))
        if held < length:
            track.off((row + held) % total_rows)


def compose_tune(song, voice, track):
    total = len(song.chords) * song.bar_rows
    vol = int(voice.get("vol", 40))
    legato = float(voice.get("legato", 0.9))
    parsed, row = [], 0
    for token in voice.get("notes", "").split(","):
        name, _, length = token.strip().partition(".")
        length = int(length) if length else 2
        if name != "r":
            parsed.append((row, midi_of(name), length))
        row += length
    if not parsed or row <= 0:
        raise ValueError("tune without notes")
    for start in range(0, total, row):
        for r, midi, length in parsed:
            if start + r < total:
                track.note(start + r, midi, vol + (4 if (start + r) % 8 == 0 else 0))
                held = max(1, int(round(length * legato)))
                if held < length:
                    track.off((start + r + held) % total)


# ---- the module ------------------------------------------------------------------------------


def build_song(song):
    """(instruments, tracks) for the song; each track is one channel."""
    instruments, tracks = [], []
    total = len(song.chords) * song.bar_rows
    for k, v in enumerate(song.voices):
        try:
            if v.role == "drums":
                mine = [Track(len(instruments) + 1) for _ in range(3)]
                compose_drums(song, v, mine)
                used = {note for t in mine for note, _ in t.events.values()}
                instruments.append(drum_instrument(v.get("kit", "punchy"), used))
            else:
                instruments.append(tonal_instrument(v, "%s %d" % (v.role, k)))
                count = 3 if v.role == "pad" else 1
                mine = [Track(len(instruments)) for _ in range(count)]
                if v.role == "pad":
                    compose_pad(song, v, mine)
                elif v.role == "bass":
                    compose_bass(song, v, mine[0], total)
                elif v.role == "arp":
                    compose_arp(song, v, mine[0])
                elif v.role == "melody":
                    compose_melody(song, v, mine[0])
                else:
                    compose_tune(song, v, mine[0])
            if "echo" in v.s:
                mine.append(_echo(mine[0], int(v.get("echo", 3)), total))
        except (ValueError, IndexError) as e:
            raise SongError("%s: %s" % (v.where, e)) from None
        tracks += mine
    return instruments, tracks


def _echo(track, delay, total):
    copy = Track(track.instrument)
    for row, (note, vol) in track.events.items():
        at = (row + delay) % total
        if note == xmfile.KEY_OFF:
            copy.off(at)
        else:
            copy.events[at] = (note, int(vol * 0.45))
    return copy


def write_module(song, path):
    instruments, tracks = build_song(song)
    total = len(song.chords) * song.bar_rows
    channels = len(tracks) + 1  # the last channel carries the tempo swing and the loop jump
    channels += channels % 2
    per_pattern = 4 * song.bar_rows
    patterns = []
    long_speed, short_speed = _swing_speeds(song.swing)
    for start in range(0, total, per_pattern):
        rows = min(per_pattern, total - start)
        p = xmfile.Pattern(rows, channels)
        for r in range(rows):
            for c, t in enumerate(tracks):
                ev = t.events.get(start + r)
                if ev:
                    note, vol = ev
                    cell = p.cells[r][c]
                    cell.note = note
                    if note != xmfile.KEY_OFF:
                        cell.instrument = t.instrument
                        cell.volume = 0x10 + min(64, int(round(vol * song.gain)))
            control = p.cells[r][channels - 1]
            if song.swing and (start + r) % 2 == 0:
                control.effect, control.param = 0x0F, long_speed
            elif song.swing:
                control.effect, control.param = 0x0F, short_speed
        patterns.append(p)
    last = patterns[-1].cells[-1][channels - 1]
    last.effect, last.param = 0x0B, 0  # jump back to the first order: the loop
    if song.swing:
        # The jump takes the control cell: the short row's speed moves to the channel before.
        spare = patterns[-1].cells[-1][channels - 2]
        spare.effect, spare.param = 0x0F, short_speed
    orders = list(range(len(patterns)))
    speed = long_speed if song.swing else SPEED
    return xmfile.write(path, song.name, channels, patterns, orders, instruments, speed=speed, bpm=song.tempo)


def _swing_speeds(swing):
    """Ticks of the long and short row of a swung pair (they add up to twice the plain speed)."""
    extra = int(round(swing * SPEED))
    return SPEED + extra, SPEED - extra


def song_sources():
    return sorted(glob.glob(os.path.join(HERE, "music", "*.txt")))


def load_song(path):
    name = os.path.splitext(os.path.basename(path))[0]
    with open(path, encoding="utf-8") as f:
        return parse_song(f.read(), name, os.path.relpath(path, os.path.dirname(HERE)))


def loop_lengths():
    """Seconds of each song's loop, by song name."""
    return {os.path.splitext(os.path.basename(p))[0]: load_song(p).seconds() for p in song_sources()}


def main(argv):
    content = argv[1] if len(argv) > 1 else os.path.join(HERE, "..", "content")
    out = os.path.join(content, "music")
    os.makedirs(out, exist_ok=True)
    made = set()
    try:
        for path in song_sources():
            song = load_song(path)
            size = write_module(song, os.path.join(out, song.name + ".xm"))
            made.add(song.name + ".xm")
            print("make_music: %-10s %5.1f s loop, %d bytes" % (song.name, song.seconds(), size))
    except SongError as e:
        print("make_music: %s" % e, file=sys.stderr)
        return 1
    for old in os.listdir(out):
        if old.endswith(".xm") and old not in made:
            os.remove(os.path.join(out, old))
    for text, name in sorted(make_sounds.code_names("Song").items()):
        if not name.startswith("SongPart") and text.startswith("music/") and text[6:] + ".xm" not in made:
            print("make_music: the code names song '%s' (%s) but tools/music has no %s.txt" % (text, name, text[6:]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
