"""Filters, the room, levels and the MP3 file. A sound is an array of samples, or of pairs."""
import subprocess
import tempfile

import numpy as np
from scipy import signal
from scipy.io import wavfile

from common import RESOURCES

RATE = 44100
PEAK = 0.85  # Leaves room for what MP3 coding adds.


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def decibels(level):
    return 10 ** (level / 20)


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos"),
                          sound, axis=0)


def loudness(sound, seconds, percentile):
    """The given percentile of the RMS level over windows of `seconds`, silent ones left out."""
    size = round(seconds * RATE)
    power = np.square(sound).reshape(len(sound), -1).mean(axis=1)
    levels = np.sqrt(power[:len(power) // size * size].reshape(-1, size).mean(axis=1))
    return np.percentile(levels[levels > levels.max() / 30], percentile)


def panned(sound, position):
    """A mono sound placed from -1 (left) to 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(sound, (np.cos(angle), np.sin(angle)))


def in_room(sound, decay, wet):
    """Adds the echo of a hall, in which treble dies sooner. The result is `decay` seconds longer."""
    time = times(decay)[:, None]
    noise = np.random.default_rng(1).standard_normal((len(time), 2))
    echo = band(noise, 150, 1800) * decibels(-60 * time / decay)
    echo += 0.4 * band(noise, 1800, 7000) * decibels(-130 * time / decay)
    echo *= np.clip((time - 0.012) / 0.02, 0, 1)
    echo *= wet / np.sqrt(np.square(echo).sum(axis=0))
    echo[0] = 1
    return signal.fftconvolve(sound, echo, axes=0)


def wrapped(sound, seconds):
    """A seamless loop: what sounds after the end is laid over the beginning."""
    size = round(seconds * RATE)
    loop = sound[:size].copy()
    loop[:len(sound) - size] += sound[size:]
    return loop


def faded_out(sound, seconds):
    return sound * np.clip(np.arange(len(sound))[::-1] / (seconds * RATE), 0, 1)[:, None]


def save(name, sound, level, window):
    """Writes a stereo sound so that its loud windows lie at `level` dB."""
    sound = sound * decibels(level) / loudness(sound, window, 90)
    sound = PEAK * np.tanh(sound / PEAK)  # Rounds off the rare peak instead of clipping it.
    path = RESOURCES / "audio" / f"{name}.mp3"
    path.parent.mkdir(exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        wavfile.write(wave.name, RATE, (sound * 32767).astype("<i2"))
        subprocess.run(["lame", "--quiet", "-V", "5", wave.name, path], check=True)
