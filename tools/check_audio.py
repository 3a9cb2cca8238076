#!/usr/bin/env python3
"""Measures the game's sounds so they can be judged without listening: for every cue WAV its
length, peak, loudness and the jump at its ends (at the loop point for a looping cue); for every
song, rendered through libmodplug (the decoder SDL2_mixer plays modules with, at its settings),
its loop length, peak, loudness, clipped samples and the largest step across the loop point.

Run: python3 tools/check_audio.py [content folder] [--songs-only | --cues-only]
Exits 1 when a sound breaks a rule: a cue or song that clips, a looping cue whose wrap jumps, a
one-shot that does not end at rest, a song that does not loop back seamlessly.
"""

import ctypes
import ctypes.util
import glob
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from make_sounds import read_wav  # noqa: E402

RATE = 44100


def steps(x):
    return [abs(x[i + 1] - x[i]) for i in range(len(x) - 1)]


def percentile(values, p):
    s = sorted(values)
    return s[min(len(s) - 1, int(p * len(s)))] if s else 0.0


def db(v):
    return 20 * math.log10(v) if v > 0 else -200.0


def loop_jump_ok(x):
    """The step from the last sample back to the first is no bigger than a step inside the sound
    (a smooth hum must wrap smoothly; a square wave may wrap on one of its edges)."""
    wrap = abs(x[0] - x[-1])
    return wrap, wrap <= max(max(steps(x)), 0.01) * 1.001


def check_cues(content, bank_loops):
    bad = 0
    print("%-22s %7s %7s %7s %9s" % ("cue", "seconds", "peak dB", "rms dB", "end jump"))
    for path in sorted(glob.glob(os.path.join(content, "audio", "sfx", "*.wav"))):
        name = os.path.splitext(os.path.basename(path))[0]
        rate, x = read_wav(path)
        peak = max(abs(v) for v in x)
        rms = math.sqrt(sum(v * v for v in x) / len(x))
        if name in bank_loops:
            wrap, ok = loop_jump_ok(x)
            note = "loop %.4f" % wrap
        else:
            wrap = max(abs(x[0]), abs(x[-1]))
            ok = wrap < 0.02
            note = "%.4f" % wrap
        ok = ok and peak < 0.999
        bad += not ok
        print("%-22s %7.3f %7.1f %7.1f %9s %s" % (name, len(x) / rate, db(peak), db(rms), note, "" if ok else "BAD"))
    return bad


def bank_loops(content):
    loops = set()
    for path in glob.glob(os.path.join(content, "audio", "sfx", "*.xsb")):
        with open(path, encoding="utf-8") as f:
            for line in f:
                w = line.split("#", 1)[0].split()
                if "loop" in w[3:]:
                    loops.add(w[0])
    return loops


class ModPlugSettings(ctypes.Structure):
    _fields_ = [(n, ctypes.c_int) for n in ("mFlags", "mChannels", "mBits", "mFrequency", "mResamplingMode",
                                           "mStereoSeparation", "mMaxMixChannels", "mReverbDepth",
                                           "mReverbDelay", "mBassAmount", "mBassRange", "mSurroundDepth",
                                           "mSurroundDelay", "mLoopCount")]


def modplug():
    name = ctypes.util.find_library("modplug") or "libmodplug.so.1"
    lib = ctypes.CDLL(name)
    lib.ModPlug_Load.restype = ctypes.c_void_p
    lib.ModPlug_Load.argtypes = [ctypes.c_char_p, ctypes.c_int]
    lib.ModPlug_Read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int]
    lib.ModPlug_GetLength.argtypes = [ctypes.c_void_p]
    lib.ModPlug_Unload.argtypes = [ctypes.c_void_p]
    lib.ModPlug_SetMasterVolume.argtypes = [ctypes.c_void_p, ctypes.c_uint]
    settings = ModPlugSettings()
    lib.ModPlug_GetSettings(ctypes.byref(settings))
    # As SDL2_mixer sets them: oversampling, FIR resampling, no reverb, bass or surround.
    settings.mFlags = 1
    settings.mChannels = 2
    settings.mBits = 16
    settings.mFrequency = RATE
    settings.mResamplingMode = 3
    settings.mReverbDepth = settings.mBassAmount = settings.mSurroundDepth = 0
    settings.mLoopCount = 0
    lib.ModPlug_SetSettings(ctypes.byref(settings))
    return lib


def render_song(lib, path, seconds):
    """Left channel of the song's first seconds, as floats; and the module's length in ms."""
    with open(path, "rb") as f:
        data = f.read()
    handle = lib.ModPlug_Load(data, len(data))
    if not handle:
        raise RuntimeError("libmodplug cannot load %s" % path)
    # SDL2_mixer gives libmodplug twice its own volume: 256 at full music volume.
    lib.ModPlug_SetMasterVolume(handle, 256)
    length_ms = lib.ModPlug_GetLength(handle)
    frames = int(seconds * RATE)
    buf = (ctypes.c_int16 * (frames * 2))()
    got = lib.ModPlug_Read(handle, buf, frames * 4) // 4
    lib.ModPlug_Unload(handle)
    return [buf[2 * i] / 32768.0 for i in range(got)], length_ms


def loop_point(x, guess, window=2000, reach=400):
    """(the lag near guess at which the song repeats itself, whether it repeats exactly)."""
    best, best_lag = None, guess
    probe = x[guess + 5000: guess + 5000 + window]
    for lag in range(guess - reach, guess + reach):
        start = lag + guess + 5000
        diff = sum(abs(a - b) for a, b in zip(probe, x[start:start + window]))
        if best is None or diff < best:
            best, best_lag = diff, lag
    return best_lag, best / window < 1e-4


def check_songs(content, loop_seconds):
    lib = modplug()
    bad = 0
    print("%-12s %7s %7s %7s %7s %13s" % ("song", "loop s", "peak dB", "rms dB", "clipped", "seam/usual"))
    for path in sorted(glob.glob(os.path.join(content, "music", "*.xm"))):
        name = os.path.splitext(os.path.basename(path))[0]
        loop = loop_seconds.get(name)
        x, _ = render_song(lib, path, (loop or 30) * 2 + 2)
        peak = max(abs(v) for v in x)
        rms = math.sqrt(sum(v * v for v in x) / len(x))
        clipped = sum(1 for v in x if abs(v) >= 0.999)
        ok = clipped == 0 and loop is not None and len(x) >= int((2 * loop + 1) * RATE)
        seam = "-"
        if ok:
            # The loop point, to the sample: where the third pass repeats the second. Then the
            # steps across it must be like the song's usual steps.
            at, alike = loop_point(x, int(loop * RATE))
            near = max(steps(x[at - 32:at + 32]))
            usual = percentile(steps(x[:at])[::3], 0.999)
            seam = "%.3f/%.3f" % (near, usual)
            ok = alike and near <= usual * 1.5 + 0.01
        bad += not ok
        print("%-12s %7s %7.1f %7.1f %7d %13s %s" % (name, "%.2f" % loop if loop else "?", db(peak), db(rms), clipped,
                                                     seam, "" if ok else "BAD"))
    return bad


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    content = args[0] if args else os.path.join(HERE, "..", "content")
    bad = 0
    if "--songs-only" not in argv:
        bad += check_cues(content, bank_loops(content))
    if "--cues-only" not in argv:
        from make_music import loop_lengths
        bad += check_songs(content, loop_lengths())
    print("check_audio: %s" % ("all good" if not bad else "%d sounds break a rule" % bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
