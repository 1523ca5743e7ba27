#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The KIVRA developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Synthesises KIVRA's five sounds as 16-bit mono PCM WAV files.

Every sound is built from sine partials under simple envelopes, with a
pseudo-random hiss for the drum strokes; nothing is sampled.  The output is the
same on every run, so the committed files can be made again from this script.

Usage: make_sounds.py OUTPUT_FOLDER
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


def note(name):
    """Frequency of a note written like "C5" or "F#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitone -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


class Track:
    """A mix that grows to hold its last note, so no note is cut off with a click."""

    def __init__(self, seconds):
        self.samples = [0.0] * int(seconds * RATE)

    def add(self, start, values):
        first = int(start * RATE)
        if first + len(values) > len(self.samples):
            self.samples.extend([0.0] * (first + len(values) - len(self.samples)))
        for i, v in enumerate(values):
            self.samples[first + i] += v


def envelope(i, count, attack, decay_rate, release):
    """Attack ramp, exponential decay, and a short release so no note clicks off."""
    t = i / RATE
    level = min(1.0, t / attack) if attack > 0 else 1.0
    level *= math.exp(-decay_rate * t)
    left = (count - i) / RATE
    if left < release:
        level *= max(0.0, left / release)
    return level


def tone(freq, seconds, partials, attack=0.005, decay=3.0, release=0.03, vibrato=0.0, bend=0.0):
    """One note: partials are (multiple of freq, amplitude) pairs.

    bend is the change of pitch over the note in semitones, for falling notes."""
    count = int(seconds * RATE)
    out = [0.0] * count
    phases = [0.0] * len(partials)
    for i in range(count):
        t = i / RATE
        f = freq * 2.0 ** (bend * (t / seconds) / 12.0)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TWO_PI * 5.5 * t) * min(1.0, t / 0.15)
        level = envelope(i, count, attack, decay, release)
        v = 0.0
        for k, (mult, amp) in enumerate(partials):
            phases[k] += TWO_PI * f * mult / RATE
            v += amp * math.sin(phases[k])
        out[i] = v * level
    return out


def hiss(seconds, decay, seed):
    """A noise burst from our own generator, so every run gives the same samples."""
    count = int(seconds * RATE)
    state = seed
    out = [0.0] * count
    previous = 0.0
    for i in range(count):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        white = state / 0x3FFFFFFF - 1.0
        # a first difference tilts the noise towards the top, like a brushed cymbal
        out[i] = (white - 0.6 * previous) * math.exp(-decay * i / RATE)
        previous = white
    return out


BELL = [(1.0, 1.0), (2.0, 0.45), (3.01, 0.2), (4.2, 0.12), (5.4, 0.05)]
CHIP = [(1.0, 1.0), (3.0, 0.30), (5.0, 0.16), (7.0, 0.08)]
BRASS = [(1.0, 1.0), (2.0, 0.6), (3.0, 0.42), (4.0, 0.25), (5.0, 0.15), (6.0, 0.08)]
SOFT = [(1.0, 1.0), (2.0, 0.25), (3.0, 0.08)]


def make_begin():
    """The title jingle: a climbing run that settles on a ringing chord."""
    track = Track(2.1)
    run = ["G4", "C5", "E5", "G5", "A5", "G5"]
    for k, name in enumerate(run):
        track.add(0.11 * k, tone(note(name), 0.16, CHIP, decay=6.0, release=0.04))
    start = 0.11 * len(run)
    for name, amp in (("C5", 0.55), ("E5", 0.5), ("G5", 0.5), ("C6", 0.7)):
        track.add(start, [amp * v for v in tone(note(name), 1.4, BELL, decay=2.2, release=0.3)])
    track.add(start, [0.35 * v for v in tone(note("C3"), 1.3, SOFT, attack=0.02, decay=2.0, release=0.3)])
    track.add(start, [0.25 * v for v in hiss(0.5, 9.0, 7)])
    return track.samples


def make_right():
    """A round won: three quick bells going up, the last one left to ring."""
    track = Track(1.0)
    for k, name in enumerate(("E5", "G5", "C6")):
        length = 0.85 if k == 2 else 0.25
        track.add(0.09 * k, tone(note(name), length, BELL, decay=4.0 if k == 2 else 9.0, release=0.08))
    track.add(0.18, [0.3 * v for v in tone(note("E6"), 0.7, BELL, decay=5.0, release=0.08)])
    return track.samples


def make_wrong():
    """A miss: two short soft buzzes, the second lower and sagging."""
    track = Track(0.48)
    track.add(0.0, tone(note("A3"), 0.19, CHIP, attack=0.01, decay=4.0, release=0.04))
    track.add(0.21, tone(note("F3"), 0.26, CHIP, attack=0.01, decay=4.0, release=0.08, bend=-1.0))
    return track.samples


def make_lose():
    """A round lost: three falling horn notes and a long wobbling one that sinks."""
    track = Track(1.6)
    for k, name in enumerate(("G4", "F#4", "F4")):
        track.add(0.26 * k, tone(note(name), 0.24, BRASS, attack=0.03, decay=1.5, release=0.05))
    track.add(0.78, tone(note("E4"), 0.8, BRASS, attack=0.03, decay=1.2, release=0.25, vibrato=0.018, bend=-2.0))
    return track.samples


def make_score():
    """The end of a game: a fanfare with a drum roll under its last chord."""
    track = Track(2.3)
    beat = 0.13
    line = [("C5", 0, 1), ("C5", 1, 1), ("C5", 2, 1), ("G5", 3, 3), ("E5", 6, 1), ("G5", 7, 1)]
    for name, at, length in line:
        track.add(beat * at, tone(note(name), beat * length, BRASS, attack=0.015, decay=2.0, release=0.03))
        track.add(beat * at, [0.4 * v for v in tone(note(name) / 2, beat * length, SOFT, decay=2.0)])
    final = beat * 8
    for name, amp in (("C5", 0.45), ("E5", 0.4), ("G5", 0.4), ("C6", 0.6)):
        track.add(final, [amp * v for v in tone(note(name), 1.25, BRASS, attack=0.02, decay=1.4, release=0.35)])
    track.add(final, [0.5 * v for v in tone(note("C3"), 1.2, SOFT, attack=0.02, decay=1.5, release=0.3)])
    for k in range(6):
        track.add(final - 0.3 + 0.05 * k, [0.12 * v for v in hiss(0.05, 40.0, 11 + k)])
    track.add(final, [0.3 * v for v in hiss(0.9, 4.0, 29)])
    return track.samples


def write_wav(path, samples):
    peak = max(abs(v) for v in samples) or 1.0
    scale = 0.8 * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


SOUNDS = {
    "begin.wav": make_begin,
    "right.wav": make_right,
    "wrong.wav": make_wrong,
    "lose.wav": make_lose,
    "score.wav": make_score,
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_sounds.py OUTPUT_FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        write_wav(os.path.join(folder, name), make())


if __name__ == "__main__":
    main()
