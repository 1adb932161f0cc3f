"""The parts that a player can take in a strain.

Each function returns (instrument, play), where play(melody, chords, bar_length) gives the notes.
"""
from sound.notation import Note

DRUM_KEYS = {"D": (41, 1), "d": (45, 0.7), "t": (54, 0.55)}  # low drum, tabor, tambourine


def chord_at(chords, time):
    return next(chord for chord in reversed(chords) if chord.start <= time)


def voicing(chord):
    """Root, fifth, octave, tenth and twelfth, from a root between F2 and E3."""
    root = 41 + (chord.tones[0] - 41) % 12
    third = (chord.tones[1] - chord.tones[0]) % 12
    return [root, root + 7, root + 12, root + 12 + third, root + 19]


def tune(instrument, octave=0):
    def play(melody, chords, bar_length):
        # A phrase swells a little as it rises.
        middle = sum(note.pitch for note in melody) / len(melody)
        return [Note(note.start, note.length, note.pitch + 12 * octave,
                     1 + (note.pitch - middle) / 90) for note in melody]
    return instrument, play


def second(instrument, octave=0):
    """A voice a third to a sixth under the tune, which holds while the tune passes by."""
    def play(melody, chords, bar_length):
        notes = []
        for note in melody:
            chord = chord_at(chords, note.start)
            if note.pitch % 12 in chord.tones or note.start == chord.start:
                below = chord.pitches(note.pitch - 9, note.pitch - 3)
                # A third or a sixth is sweeter than a fourth or a fifth.
                pitch = max(below, key=lambda p: (note.pitch - p in (3, 4, 8, 9), p))
                notes.append(Note(note.start, note.length, pitch + 12 * octave, 0.75))
            elif notes:
                notes[-1].length = note.start + note.length - notes[-1].start
        return notes
    return instrument, play


def held(instrument):
    """An inner voice of long notes that moves as little as the chords allow."""
    def play(melody, chords, bar_length):
        notes, pitch = [], 57
        for chord in chords:
            last = pitch
            pitch = min(chord.pitches(52, 62),
                        key=lambda p: abs(p - last) - 1.5 * (p % 12 == chord.tones[1]))
            if notes and pitch == last and notes[-1].length < 2 * bar_length:
                notes[-1].length += chord.length
            else:
                notes.append(Note(chord.start, chord.length, pitch, 0.8))
        return notes
    return instrument, play


def broken(instrument, pattern):
    """Plays the chords by a pattern with one word for each eighth of the bar.

    A word's digits pick notes of the voicing, which ring until the chord changes; `.` waits.
    """
    def play(melody, chords, bar_length):
        notes, words = [], pattern.split()
        for time in range(round(chords[-1].start + chords[-1].length)):
            chord = chord_at(chords, time)
            word = words[time % bar_length].strip(".")
            if time == chord.start and not word.startswith("0"):
                word = "0" + word  # A change of chord always gets its bass.
            for place, digit in enumerate(word):
                start = time + 0.05 * place  # A hand rolls a chord.
                notes.append(Note(start, chord.start + chord.length - start,
                                  voicing(chord)[int(digit)], 0.85 if digit == "0" else 0.7))
        return notes
    return instrument, play


def drums(pattern, fill):
    """One letter of DRUM_KEYS, or `.`, for each eighth; every fourth bar plays the fill."""
    def play(melody, chords, bar_length):
        length = round(chords[-1].start + chords[-1].length)
        strokes = ((pattern * 3 + fill) * length)[:length]
        return [Note(time, 1, *DRUM_KEYS[stroke])
                for time, stroke in enumerate(strokes) if stroke != "."]
    return "drum", play
