"""Plays a piece of tunes.py: times its notes, has FluidSynth sound each instrument, and mixes."""
import random
import subprocess
import tempfile
from collections import defaultdict
from dataclasses import dataclass, replace
from pathlib import Path

import mido
import numpy as np

from sound import studio
from sound.notation import Note, read_chords, read_melody
from sound.parts import voicing

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_SECONDS = 4  # left for the last chord
ROOM_SECONDS = 1.9
DRUM_CHANNEL = 9


@dataclass
class Instrument:
    program: int  # General MIDI
    level: float  # dB in the mix
    pan: float
    breath: float = 0  # seconds of silence that end each note


INSTRUMENTS = {
    # The sound font's own recorder starts every note up to a third of a semitone sharp, so its
    # flute stands in.
    "recorder": Instrument(73, 0, 0.1, breath=0.035),
    "lute": Instrument(24, -2, -0.35),
    "harp": Instrument(46, -1.5, 0.35),
    "viol": Instrument(41, -7.5, -0.15, breath=0.01),
    "drum": Instrument(0, -11, 0.05),
}


def score(piece):
    """The notes of each instrument, timed in eighths, and the length of the whole."""
    notes, time = defaultdict(list), 0
    for name, *parts in piece.form:
        melody_text, chord_text = piece.strains[name]
        melody = read_melody(melody_text, piece.bar_length, piece.signature) if melody_text else []
        chords = read_chords(chord_text, piece.bar_length)
        for instrument, play in parts:
            notes[instrument] += [replace(note, start=note.start + time)
                                  for note in play(melody, chords, piece.bar_length)]
        time += chords[-1].start + chords[-1].length
    if not piece.loops:
        closing = voicing(chords[-1]) + [voicing(chords[-1])[2] + 12]
        notes["harp"] += [Note(time + 0.16 * place, piece.bar_length, pitch, 0.8)
                          for place, pitch in enumerate(closing)]
    return notes, time


def clock(piece, length):
    """A function from eighths to seconds. A piece that ends slows down over its last two bars."""
    def stretched(time):
        late = 0 if piece.loops else max(0, time - length + 2 * piece.bar_length)
        return time + 0.06 * late ** 2 / piece.bar_length
    seconds = piece.seconds - (0 if piece.loops else RING_SECONDS)
    return lambda time: stretched(time) * seconds / stretched(length)


def perform(name, notes, piece, seconds_at):
    """The instrument's MIDI events as (seconds, message), with a player's accents and unevenness."""
    chance = random.Random(name)
    channel = DRUM_CHANNEL if name == "drum" else 0
    events = [(0, mido.Message("program_change", channel=channel,
                               program=INSTRUMENTS[name].program))]
    next_start = {}
    for note in sorted(notes, key=lambda note: -note.start):
        accent = 1.1 if note.start % piece.bar_length == 0 else \
            1 if note.start % piece.beat == 0 else 0.92
        velocity = round(80 * note.force * accent + chance.uniform(-4, 4))
        start = seconds_at(note.start) + chance.uniform(0.001, 0.012)
        # A string that is plucked again must not be silenced by the end of its earlier note.
        end = min(seconds_at(note.start + note.length) - INSTRUMENTS[name].breath,
                  next_start.get(note.pitch, np.inf) - 0.002)
        if end > start:
            next_start[note.pitch] = start
            key = {"channel": channel, "note": note.pitch}
            events += [(start, mido.Message("note_on", velocity=velocity, **key)),
                       (end, mido.Message("note_off", **key))]
    return sorted(events, key=lambda event: event[0])


def synthesise(events, seconds):
    track, last = mido.MidiTrack(), 0
    for time, message in events + [(seconds + RING_SECONDS, mido.MetaMessage("end_of_track"))]:
        tick = round(time * 1000)
        track.append(message.copy(time=tick - last))
        last = tick
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        # At MIDI's default tempo, 500 ticks to the beat make a tick a millisecond.
        mido.MidiFile(ticks_per_beat=500, tracks=[track]).save(midi)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(studio.RATE), "-T", "raw",
                        "-O", "float", "-F", raw, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, "<f4").reshape(-1, 2).mean(axis=1)[:seconds * studio.RATE]


def record(name, piece):
    notes, length = score(piece)
    seconds_at = clock(piece, length)
    mix = 0
    for part, instrument in INSTRUMENTS.items():
        if notes[part]:
            events = perform(part, notes[part], piece, seconds_at)
            stem = studio.band(synthesise(events, piece.seconds + 2), 55, 9000)
            stem *= studio.decibels(instrument.level) / studio.loudness(stem, 0.4, 75)
            mix = mix + studio.panned(stem, instrument.pan)
    mix = studio.in_room(mix, ROOM_SECONDS, wet=0.4)
    if piece.loops:
        mix = studio.wrapped(mix, piece.seconds)
    else:
        mix = studio.faded_out(mix[:piece.seconds * studio.RATE], 1.5)
    studio.save(name, mix, level=-16, window=1)
