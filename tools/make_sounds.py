#!/usr/bin/env python3
"""Sound-effect maker: renders the game's cues from short descriptions into WAV files and sound banks.

Run: python3 tools/make_sounds.py [content folder]
Every tools/sounds/<subsystem>.txt (one file per subsystem of the game: the player, weapons, foes,
bosses, level objects, gear, dialogue, ui, world) becomes content/audio/sfx/<cue>.wav for each of its
cues plus the bank file content/audio/sfx/<subsystem>.xsb. This tool also writes the sound engine's
categories (content/audio/game.xgs) and the top bank content/audio/sounds.xsb, which includes every
sfx/*.xsb, so a new description file needs nothing else changed. The output is deterministic (noise
comes from a generator seeded by the cue's name).

Description format ('#' at the start of a word starts a comment). A cue starts at the beginning of a line:

    <cue name> <category> [loop] [vol=V] [len=S] [echo=D:F] [rate=HZ] [peak=P]

followed by indented lines holding the settings of its first voice. A line starting with '+' starts
another voice, mixed with the first. The category is one of content/audio/game.xgs (Music, Ambient,
Sfx); loop makes a looping cue; vol (default 1) is the bank's volume for the cue. Cue settings:
    len=S       length of a looping cue in seconds (one-shots last as long as their voices)
    echo=D:F    echo every D seconds, each F (0..0.9) of the one before
    rate=HZ     sample rate of the WAV (default 16000; 22050 for bright hiss and clicks)
    peak=P      the cue is scaled so its loudest sample is P of full scale (default 0.9)
Voice settings (times in seconds, frequencies in Hz, any setting may be left out):
    wave=W      square | saw | triangle | sine | noise | metal (a buzzy pitched noise)
    freq=A[:B..] pitch, gliding through the points evenly over the voice (default 440; for noise
                the pitch sets how coarse it is: low is a rumble, high a hiss)
    notes=C5,E5,r,G5  a sequence of notes ('r' a rest), each step=S long; replaces freq
    notedecay=S each note fades with this time constant (0: held)
    duty=A[:B]  width of a square wave's high part, 0.02..0.5 (default 0.5)
    a= h= d=    attack, hold and decay of the voice's envelope (defaults 0.005, 0.05, 0.15)
    punch=P     the hold starts P louder and falls back (0..1)
    curve=C     decay shape: 1 straight, 2 (default) and up faster at first
    vib=D:R     vibrato of D semitones at R Hz;   trem=D:R  tremolo of depth D (0..1) at R Hz
    lpf=A[:B]   low-pass cutoff, gliding;  res=R resonance 0..0.95;   hpf=A[:B]  high-pass cutoff
    bits=B      coarse amplitude steps (2..16);   crush=HZ  holds each value for 1/HZ seconds
    gain=G      the voice's loudness in the mix (default 1);   delay=S  the voice starts S late
A looping cue has no envelope: its voices sound for len seconds, steady pitches are tuned to a whole
number of cycles and the end is cross-faded into the start, so it loops without a click.

Example:
    player_jump Sfx vol=0.7
        wave=square duty=0.25:0.4 freq=300:700 a=0.002 h=0.04 d=0.12 lpf=5000

Adding a cue: name it in the code (a Cue... constant in a name header), describe it in its subsystem's
file (a new subsystem starts tools/sounds/<subsystem>.txt), run this tool and commit the file with
its WAV and bank. The tool lists the cues the code names that no file describes yet, and the
shell tests fail while one is left. tools/check_audio.py measures what came out.
"""

import glob
import math
import os
import re
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_RATE = 16000
# A comment starts with a '#' at the start of a word, so sharps (C#5) stay notes.
COMMENT = re.compile(r"(^|\s)#.*")
NOTE_OFFSETS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class DescriptionError(Exception):
    """A description that cannot be rendered; the text names the file and line."""


# ---- parsing ---------------------------------------------------------------------------------


def note_frequency(name):
    """C4 is middle C (261.6 Hz); sharps with '#', flats with 'b'."""
    if len(name) < 2 or name[0].upper() not in NOTE_OFFSETS:
        raise ValueError("bad note '%s'" % name)
    semis = NOTE_OFFSETS[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave + 1) - 69) / 12.0)


def _numbers(text, lo=None, hi=None):
    values = [float(v) for v in text.split(":")]
    for v in values:
        if not math.isfinite(v) or (lo is not None and v < lo) or (hi is not None and v > hi):
            raise ValueError("%s out of range %s..%s" % (text, lo, hi))
    return values


VOICE_KEYS = {
    "wave": lambda t: t if t in ("square", "saw", "triangle", "sine", "noise", "metal") else _bad(t),
    "freq": lambda t: _numbers(t, 1, 20000),
    "notes": lambda t: [None if n == "r" else note_frequency(n) for n in t.split(",")],
    "step": lambda t: _numbers(t, 0.005, 10)[0],
    "notedecay": lambda t: _numbers(t, 0, 10)[0],
    "duty": lambda t: _numbers(t, 0.02, 0.5),
    "a": lambda t: _numbers(t, 0, 10)[0],
    "h": lambda t: _numbers(t, 0, 10)[0],
    "d": lambda t: _numbers(t, 0, 10)[0],
    "punch": lambda t: _numbers(t, 0, 1)[0],
    "curve": lambda t: _numbers(t, 0.2, 8)[0],
    "vib": lambda t: _pair(t, 0, 12, 0, 60),
    "trem": lambda t: _pair(t, 0, 1, 0, 60),
    "lpf": lambda t: _numbers(t, 20, 20000),
    "res": lambda t: _numbers(t, 0, 0.95)[0],
    "hpf": lambda t: _numbers(t, 1, 20000),
    "bits": lambda t: _numbers(t, 2, 16)[0],
    "crush": lambda t: _numbers(t, 100, 48000)[0],
    "gain": lambda t: _numbers(t, 0, 4)[0],
    "delay": lambda t: _numbers(t, 0, 10)[0],
}

CUE_KEYS = {
    "vol": lambda t: _numbers(t, 0, 16)[0],
    "len": lambda t: _numbers(t, 0.02, 30)[0],
    "echo": lambda t: _pair(t, 0.01, 2, 0, 0.9),
    "rate": lambda t: int(_numbers(t, 8000, 48000)[0]),
    "peak": lambda t: _numbers(t, 0.05, 1)[0],
}


def _bad(text):
    raise ValueError("unknown value '%s'" % text)


def _pair(text, lo1, hi1, lo2, hi2):
    v = _numbers(text)
    if len(v) != 2 or not (lo1 <= v[0] <= hi1 and lo2 <= v[1] <= hi2):
        raise ValueError("'%s' wants two values X:Y" % text)
    return v


class Cue:
    def __init__(self, name, category, where):
        self.name = name
        self.category = category
        self.where = where
        self.loop = False
        self.settings = {"vol": 1.0, "rate": DEFAULT_RATE, "peak": 0.9}
        self.voices = []


def parse_description(text, source="<text>", categories=None):
    """The cues of one description file, in file order. Raises DescriptionError naming the line."""
    cues = []
    for number, raw in enumerate(text.splitlines(), 1):
        line = COMMENT.sub("", raw).rstrip()
        if not line.strip():
            continue
        where = "%s:%d" % (source, number)
        words = line.split()
        try:
            if not line[0].isspace() and words[0] != "+":
                cues.append(_start_cue(words, where, categories))
                continue
            if not cues:
                raise ValueError("settings before the first cue")
            cue = cues[-1]
            if words[0] == "+":
                cue.voices.append({})
                words = words[1:]
            if not cue.voices:
                cue.voices.append({})
            for word in words:
                _set(cue.voices[-1], word, VOICE_KEYS)
        except ValueError as e:
            raise DescriptionError("%s: %s" % (where, e)) from None
    for cue in cues:
        if not cue.voices:
            raise DescriptionError("%s: cue '%s' has no voice" % (cue.where, cue.name))
        if cue.loop and "len" not in cue.settings:
            raise DescriptionError("%s: looping cue '%s' needs len=" % (cue.where, cue.name))
    return cues


def _start_cue(words, where, categories):
    if len(words) < 2:
        raise ValueError("a cue line is '<name> <category> [loop] [settings]'")
    cue = Cue(words[0], words[1], where)
    if categories is not None and cue.category not in categories:
        raise ValueError("unknown category '%s' (known: %s)" % (cue.category, ", ".join(sorted(categories))))
    for word in words[2:]:
        if word == "loop":
            cue.loop = True
        elif "=" in word and word.split("=", 1)[0] in VOICE_KEYS:
            if not cue.voices:
                cue.voices.append({})
            _set(cue.voices[-1], word, VOICE_KEYS)
        else:
            _set(cue.settings, word, CUE_KEYS)
    return cue


def _set(target, word, keys):
    key, sep, value = word.partition("=")
    if not sep or key not in keys:
        raise ValueError("unknown setting '%s'" % word)
    target[key] = keys[key](value)


# ---- rendering -------------------------------------------------------------------------------


class Noise:
    """A small deterministic generator (xorshift), so regenerating gives the same files."""

    def __init__(self, seed):
        self.state = (seed & 0xFFFFFFFF) or 0x9E3779B9

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def _glide(points, u):
    """The value at u (0..1) of a glide through the points, even in time, exponential between."""
    if len(points) == 1:
        return points[0]
    pos = min(max(u, 0.0), 1.0) * (len(points) - 1)
    i = min(int(pos), len(points) - 2)
    a, b = points[i], points[i + 1]
    f = pos - i
    if a > 0 and b > 0:
        return a * (b / a) ** f
    return a + (b - a) * f


def _blep(t, dt):
    """Band-limits the jump of a square or saw wave (polynomial step correction)."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def voice_length(v):
    return v.get("a", 0.005) + v.get("h", 0.05) + v.get("d", 0.15)


def _envelope(v, t):
    a, h, d = v.get("a", 0.005), v.get("h", 0.05), v.get("d", 0.15)
    if t < a:
        return t / a
    t -= a
    if t < h:
        return 1.0 + v.get("punch", 0.0) * (1.0 - t / h)
    t -= h
    if t < d:
        return (1.0 - t / d) ** v.get("curve", 2.0)
    return 0.0


def _cycles_fit(value, length):
    """The nearest rate that repeats a whole number of times in length (at least once)."""
    return max(1, round(value * length)) / length


def render_voice(v, seconds, rate, loop, seed):
    """One voice as floats, seconds long. A looping voice (loop: the loop's length in seconds) sounds
    throughout, its steady pitch, note steps and wobbles fitted to whole cycles of the loop."""
    n = int(round(seconds * rate))
    wave = v.get("wave", "square")
    freqs = v.get("freq", [440.0])
    notes = v.get("notes")
    step = v.get("step", 0.1)
    notedecay = v.get("notedecay", 0.0)
    duty = v.get("duty", [0.5])
    vib = v.get("vib")
    trem = v.get("trem")
    if loop:
        if len(freqs) == 1 and not notes:
            freqs = [_cycles_fit(freqs[0], loop)]
        if notes:
            step = 1.0 / (_cycles_fit(1.0 / (step * len(notes)), loop) * len(notes))
        if vib:
            vib = [vib[0], _cycles_fit(vib[1], loop)]
        if trem:
            trem = [trem[0], _cycles_fit(trem[1], loop)]
    rng = Noise(seed)
    table = [rng.next() for _ in range(32)]
    out = [0.0] * n
    phase = 0.0
    held = 0.0
    body = voice_length(v)
    for i in range(n):
        t = i / rate
        u = t / loop if loop else t / body
        amp = 1.0 if loop else _envelope(v, t)
        if notes:
            k = int(t / step)
            k = k % len(notes) if loop else min(k, len(notes) - 1)
            f = notes[k]
            if f is None:
                amp = 0.0
                f = 440.0
            else:
                into = t - k * step if not loop else t - int(t / step) * step
                left = step - into if (loop or k < len(notes) - 1) else 1.0
                amp *= min(1.0, into / 0.003, left / 0.003)
                if notedecay > 0:
                    amp *= math.exp(-into / notedecay)
        else:
            f = _glide(freqs, u)
        if vib:
            f *= 2 ** (vib[0] * math.sin(2 * math.pi * vib[1] * t) / 12.0)
        if trem:
            amp *= 1.0 - trem[0] * (0.5 - 0.5 * math.cos(2 * math.pi * trem[1] * t))
        dt = min(f / rate, 0.5)
        if wave == "square":
            w = _glide(duty, u)
            s = 1.0 if phase < w else -1.0
            s += _blep(phase, dt) - _blep((phase - w) % 1.0, dt)
        elif wave == "saw":
            s = 2.0 * phase - 1.0 - _blep(phase, dt)
        elif wave == "triangle":
            s = 1.0 - 4.0 * abs(phase - 0.5)
        elif wave == "sine":
            s = math.sin(2 * math.pi * phase)
        elif wave == "metal":
            s = table[int(phase * 32) % 32]
        else:  # noise: a new random value 32 times per cycle
            if int((phase + dt) * 32) != int(phase * 32) or i == 0:
                held = rng.next()
            s = held
        phase += dt
        if phase >= 1.0:
            phase -= int(phase)
        out[i] = s * amp
    _filters(out, v, rate)
    return out


def _filters(x, v, rate):
    n = len(x)
    if "lpf" in v:
        cut, q = v["lpf"], 1.414 * (1.0 - v.get("res", 0.0)) + 0.05
        low = band = 0.0
        for i in range(n):
            fc = min(_glide(cut, i / n), rate / 6.0)
            f = 2.0 * math.sin(math.pi * fc / rate)
            low += f * band
            high = x[i] - low - q * band
            band += f * high
            x[i] = low
    if "hpf" in v:
        cut = v["hpf"]
        y = prev = 0.0
        for i in range(n):
            rc = 1.0 / (2 * math.pi * _glide(cut, i / n))
            alpha = rc / (rc + 1.0 / rate)
            y = alpha * (y + x[i] - prev)
            prev = x[i]
            x[i] = y
    if "crush" in v:
        every = max(1, int(round(rate / v["crush"])))
        for i in range(n):
            if i % every:
                x[i] = x[i - 1]
    if "bits" in v:
        levels = 2 ** (v["bits"] - 1)
        for i in range(n):
            x[i] = math.floor(x[i] * levels + 0.5) / levels


def _echo(x, delay, feedback, rate, loop):
    d = max(1, int(round(delay * rate)))
    if not loop:
        repeats = math.ceil(math.log(0.01) / math.log(feedback)) if feedback > 0 else 1
        x.extend([0.0] * min(d * repeats, int(2.0 * rate)))
    for i in range(d, len(x)):
        x[i] += feedback * x[i - d]
    if loop:
        # The echo of the end wraps round to the start: one more pass feeds it in.
        for i in range(min(d, len(x))):
            x[i] += feedback * x[i - d]


def render_cue(cue):
    """The cue's samples as floats in -1..1 (the peak set by the cue), at cue.settings['rate']."""
    s = cue.settings
    rate = s["rate"]
    seed = zlib.crc32(cue.name.encode("utf-8"))
    if cue.loop:
        length = s["len"]
        fade = min(0.03, length / 4)
        total = int(round(length * rate))
        mix = [0.0] * (total + int(round(fade * rate)))
        for k, v in enumerate(cue.voices):
            voice = render_voice(v, len(mix) / rate, rate, length, seed + k)
            # A looping voice is rendered past the end by the fade, then the surplus is laid over
            # the start, so the last sample leads into the first as into the next.
            _add(mix, voice, 0, v.get("gain", 1.0))
        if "echo" in s:
            _echo(mix, s["echo"][0], s["echo"][1], rate, True)
        _crossfade(mix, total)
        del mix[total:]
        mean = sum(mix) / len(mix)
        mix = [m - mean for m in mix]
    else:
        length = max(v.get("delay", 0.0) + voice_length(v) for v in cue.voices)
        mix = [0.0] * int(round(length * rate))
        for k, v in enumerate(cue.voices):
            voice = render_voice(v, voice_length(v), rate, 0, seed + k)
            _add(mix, voice, int(round(v.get("delay", 0.0) * rate)), v.get("gain", 1.0))
        if "echo" in s:
            _echo(mix, s["echo"][0], s["echo"][1], rate, False)
        _dc_block(mix, rate)
        _trim_tail(mix, rate)
    return _normalise(mix, s["peak"])


def _add(mix, voice, start, gain):
    for i, s in enumerate(voice):
        if start + i < len(mix):
            mix[start + i] += s * gain


def _crossfade(mix, total):
    fade = len(mix) - total
    for i in range(fade):
        w = i / fade
        mix[i] = mix[i] * w + mix[total + i] * (1.0 - w)


def _dc_block(x, rate):
    r = 1.0 - 2 * math.pi * 15.0 / rate
    prev = y = 0.0
    for i in range(len(x)):
        y = x[i] - prev + r * y
        prev = x[i]
        x[i] = y


def _trim_tail(x, rate):
    """Drops the silent end and fades the last 5 ms so a one-shot always ends at rest."""
    peak = max((abs(v) for v in x), default=0.0)
    end = len(x)
    while end > 1 and abs(x[end - 1]) < peak * 0.003:
        end -= 1
    del x[end:]
    fade = min(len(x), int(0.005 * rate))
    for i in range(fade):
        x[len(x) - fade + i] *= 1.0 - (i + 1) / fade


def _normalise(x, peak):
    top = max((abs(v) for v in x), default=0.0)
    if top <= 0:
        return x
    scale = peak / top
    return [v * scale for v in x]


# ---- files -----------------------------------------------------------------------------------


def wav_bytes(samples, rate):
    """A mono 16-bit PCM WAV."""
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1, rate, rate * 2, 2,
                         16, b"data", len(data))
    return header + data


def read_wav(path):
    """(rate, samples in -1..1) of a mono 16-bit WAV written by wav_bytes."""
    with open(path, "rb") as f:
        blob = f.read()
    rate = struct.unpack_from("<I", blob, 24)[0]
    count = struct.unpack_from("<I", blob, 40)[0] // 2
    return rate, [v / 32767.0 for v in struct.unpack_from("<%dh" % count, blob, 44)]


def read_categories(content):
    cats = set()
    with open(os.path.join(content, "audio", "game.xgs"), encoding="utf-8") as f:
        for line in f:
            w = line.split("#", 1)[0].split()
            if len(w) >= 2 and w[0] == "category":
                cats.add(w[1])
    return cats


def bank_line(cue):
    parts = [cue.name, cue.category, cue.name + ".wav"]
    if cue.loop:
        parts.append("loop")
    if cue.settings["vol"] != 1.0:
        parts.append("%g" % cue.settings["vol"])
    return " ".join(parts)


# The sound engine's categories (name, starting volume) and the top bank, which takes in every group's
# bank; this tool writes both beside the groups' banks.
ENGINE_CATEGORIES = (("Music", 1), ("Ambient", 1), ("Sfx", 1))
TOP_BANK = ("# The game's cues, one bank file per group of cues, each made by tools/make_sounds.py from its\n"
            "# description file tools/sounds/<group>.txt (with the group's WAV files beside it).\n"
            "include sfx/*.xsb\n")


def write_engine_files(content):
    folder = os.path.join(content, "audio")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "game.xgs"), "w", encoding="utf-8") as f:
        f.write("# Audio categories: name and initial volume\n")
        for name, volume in ENGINE_CATEGORIES:
            f.write("category %s %g\n" % (name, volume))
    with open(os.path.join(folder, "sounds.xsb"), "w", encoding="utf-8") as f:
        f.write(TOP_BANK)


def build(content, sources):
    """Renders every description file; returns the number of cues. Raises DescriptionError."""
    categories = read_categories(content)
    out = os.path.join(content, "audio", "sfx")
    os.makedirs(out, exist_ok=True)
    seen = {}
    groups = []
    for path in sources:
        with open(path, encoding="utf-8") as f:
            cues = parse_description(f.read(), os.path.relpath(path, os.path.dirname(HERE)), categories)
        for cue in cues:
            if cue.name in seen:
                raise DescriptionError("%s: cue '%s' already described at %s" % (cue.where, cue.name, seen[cue.name]))
            seen[cue.name] = cue.where
        groups.append((os.path.splitext(os.path.basename(path))[0], path, cues))
    # The folder is this tool's alone: what no description makes any more goes.
    made = {c + ".wav" for c in seen} | {g + ".xsb" for g, _, _ in groups}
    for old in os.listdir(out):
        if old not in made and old.endswith((".wav", ".xsb")):
            os.remove(os.path.join(out, old))
    for group, path, cues in groups:
        lines = ["# Made by tools/make_sounds.py from tools/sounds/%s.txt; edit that file, not this one." % group]
        for cue in cues:
            samples = render_cue(cue)
            with open(os.path.join(out, cue.name + ".wav"), "wb") as f:
                f.write(wav_bytes(samples, cue.settings["rate"]))
            lines.append(bank_line(cue))
        with open(os.path.join(out, group + ".xsb"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
    return len(seen)


def code_names(family):
    """{text: constant} of the code's `<family>...` text constants in every header under src/."""
    found = {}
    pattern = re.compile(r'inline\s+constexpr\s+const\s+char\s*\*\s*(%s\w*)\s*=\s*"([^"]*)"' % family)
    for path in glob.glob(os.path.join(HERE, "..", "src", "**", "*.h"), recursive=True):
        with open(path, encoding="utf-8") as f:
            for name, text in pattern.findall(f.read()):
                found.setdefault(text, name)
    return found


def main(argv):
    content = argv[1] if len(argv) > 1 else os.path.join(HERE, "..", "content")
    sources = sorted(glob.glob(os.path.join(HERE, "sounds", "*.txt")))
    try:
        write_engine_files(content)
        count = build(content, sources)
    except DescriptionError as e:
        print("make_sounds: %s" % e, file=sys.stderr)
        return 1
    print("make_sounds: %d cues from %d description files" % (count, len(sources)))
    made = {os.path.splitext(f)[0] for f in os.listdir(os.path.join(content, "audio", "sfx"))}
    for text, name in sorted(code_names("Cue").items()):
        if text not in made:
            print("make_sounds: the code names cue '%s' (%s) but no description has it" % (text, name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
