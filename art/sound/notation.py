"""Reads the tunes' notation.

A melody is bars between `|`. A note is a letter (C is middle C, c an octave higher; `,` lowers and
`'` raises by an octave), after `^`, `_` or `=` to make that one note sharp, flat or natural, and
before its length in eighths (`2`, `3/2`, `/` for a half). `z` is a rest. The chords of a bar share
it equally.
"""
import re
from dataclasses import dataclass

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"^": 1, "_": -1, "=": 0, "#": 1, "b": -1, "": 0}
NOTE = re.compile(r"([_^=]?)([A-Ga-gz])([,']*)(\d*)(/?)")
CHORD = re.compile(r"([A-G])([#b]?)(m?)")
MIDDLE_C = 60


@dataclass
class Note:
    start: float
    length: float
    pitch: int
    force: float = 1


@dataclass
class Chord:
    start: float
    length: float
    tones: tuple  # pitch classes of the root, the third and the fifth

    def pitches(self, low, high):
        return [pitch for pitch in range(low, high + 1) if pitch % 12 in self.tones]


def read_melody(text, bar_length, signature):
    """`signature` maps the letters that the key alters to 1 or -1."""
    notes, time = [], 0
    for number, bar in enumerate(text.split("|"), 1):
        for accidental, letter, octaves, count, half in NOTE.findall(bar):
            length = int(count or 1) / (2 if half else 1)
            if letter != "z":
                name = letter.upper()
                shift = ACCIDENTALS[accidental] if accidental else signature.get(name, 0)
                octave = letter.islower() + octaves.count("'") - octaves.count(",")
                notes.append(Note(time, length, MIDDLE_C + STEPS[name] + shift + 12 * octave))
            time += length
        if time != number * bar_length:
            raise ValueError(f"the bar '{bar.strip()}' is not {bar_length} eighths long")
    return notes


def read_chords(text, bar_length):
    chords = []
    for number, bar in enumerate(text.split("|")):
        names = CHORD.findall(bar)
        length = bar_length / len(names)
        for place, (letter, accidental, minor) in enumerate(names):
            root = STEPS[letter] + ACCIDENTALS[accidental]
            tones = tuple((root + step) % 12 for step in (0, 3 if minor else 4, 7))
            chords.append(Chord(number * bar_length + place * length, length, tones))
    return chords
