"""Writes FastTracker 2 extended modules (.xm), the tracker format SDL2_mixer plays through libmodplug.

Only what our music needs: linear frequencies, packed patterns, instruments with a volume
envelope, auto-vibrato and one or more samples mapped over the keyboard, 8- or 16-bit samples
with an optional forward loop. Notes are numbered as in the file: 1 is C-0, 49 is C-4, 97 key off.
"""

import math
import struct

KEY_OFF = 97
C4 = 49
BASE_RATE = 8363.0  # C-4 of a sample with no relative note or finetune plays at this rate


class Sample:
    def __init__(self, name, data, bits=8, loop=None, volume=64, panning=128, tune=0.0):
        """data: ints (-128..127 or -32768..32767); loop: (start, length) in samples or None;
        tune: semitones added to every note (as relative note and finetune)."""
        self.name = name
        self.data = data
        self.bits = bits
        self.loop = loop
        self.volume = volume
        self.panning = panning
        self.tune = tune


def tune_for_cycle(cycles, length):
    """The tune that makes a sample holding `cycles` periods in `length` samples sound at pitch."""
    return 12.0 * math.log2(261.6256 * length / (BASE_RATE * cycles))


def tune_for_rate(rate, note):
    """The tune that plays a sample recorded at `rate` unchanged on `note`."""
    return 12.0 * math.log2(rate / BASE_RATE) - (note - C4)


class Instrument:
    def __init__(self, name, samples, keymap=None, envelope=None, sustain=None, fadeout=0, vibrato=(0, 0, 0, 0)):
        """envelope: [(tick, volume 0..64)], sustain: index of the held point or None;
        keymap: sample index for each note 1..96 (default all the first sample);
        vibrato: (type, sweep, depth, rate) of the auto-vibrato."""
        self.name = name
        self.samples = samples
        self.keymap = keymap or [0] * 96
        self.envelope = envelope
        self.sustain = sustain
        self.fadeout = fadeout
        self.vibrato = vibrato


class Cell:
    __slots__ = ("note", "instrument", "volume", "effect", "param")

    def __init__(self, note=0, instrument=0, volume=0, effect=0, param=0):
        self.note, self.instrument, self.volume, self.effect, self.param = note, instrument, volume, effect, param


class Pattern:
    def __init__(self, rows, channels):
        self.rows = rows
        self.cells = [[Cell() for _ in range(channels)] for _ in range(rows)]


def _pack_cell(c):
    fields = [(c.note, 1), (c.instrument, 2), (c.volume, 4), (c.effect, 8), (c.param, 16)]
    present = [(v, bit) for v, bit in fields if v]
    if len(present) == 5:
        return bytes([c.note, c.instrument, c.volume, c.effect, c.param])
    mask = 0x80
    for _, bit in present:
        mask |= bit
    return bytes([mask] + [v for v, _ in present])


def _sample_bytes(s):
    out = bytearray()
    prev = 0
    for v in s.data:
        d = v - prev
        prev = v
        if s.bits == 16:
            out += struct.pack("<h", (d + 32768) % 65536 - 32768)
        else:
            out += struct.pack("<b", (d + 128) % 256 - 128)
    return bytes(out)


def _sample_header(s):
    width = 2 if s.bits == 16 else 1
    rel = int(math.floor(s.tune + 0.5))
    fine = int(round((s.tune - rel) * 128))
    fine = max(-128, min(127, fine))
    rel = max(-96, min(95, rel))
    loop_start, loop_len = s.loop if s.loop else (0, 0)
    kind = (1 if s.loop else 0) | (0x10 if s.bits == 16 else 0)
    return struct.pack("<IIIBbBBbB22s", len(s.data) * width, loop_start * width, loop_len * width, s.volume, fine,
                       kind, s.panning, rel, 0, s.name.encode("ascii")[:22])


def _instrument(inst):
    head = struct.pack("<I22sBH", 263, inst.name.encode("ascii")[:22], 0, len(inst.samples))
    points = inst.envelope or [(0, 64)]
    env = b"".join(struct.pack("<HH", x, y) for x, y in points[:12]).ljust(48, b"\0")
    vol_type = (1 if inst.envelope else 0) | (2 if inst.envelope and inst.sustain is not None else 0)
    body = struct.pack("<I", 40) + bytes(inst.keymap) + env + b"\0" * 48
    body += struct.pack("<BBBBBBBBBBBBBBH", len(points[:12]), 0, inst.sustain or 0, 0, 0, 0, 0, 0, vol_type, 0,
                        *inst.vibrato, inst.fadeout)
    block = (head + body).ljust(263, b"\0")
    block += b"".join(_sample_header(s) for s in inst.samples)
    block += b"".join(_sample_bytes(s) for s in inst.samples)
    return block


def write(path, name, channels, patterns, orders, instruments, speed=6, bpm=125, restart=0):
    """Writes the module; orders are pattern indexes in play order."""
    out = bytearray()
    out += b"Extended Module: " + name.encode("ascii")[:20].ljust(20, b" ") + b"\x1a"
    out += b"emberfall tools".ljust(20, b" ")
    out += struct.pack("<HIHHHHHHHH", 0x0104, 276, len(orders), restart, channels, len(patterns), len(instruments), 1,
                       speed, bpm)
    out += bytes(orders).ljust(256, b"\0")
    for p in patterns:
        data = b"".join(_pack_cell(c) for row in p.cells for c in row)
        out += struct.pack("<IBHH", 9, 0, p.rows, len(data)) + data
    for inst in instruments:
        out += _instrument(inst)
    with open(path, "wb") as f:
        f.write(out)
    return len(out)
