"""The sound effects, built from ringing partials and filtered noise."""
import numpy as np

from sound import studio
from sound.studio import RATE, band, times

RAIN_SECONDS = 15
# Overtones as (ratio, strength, share of the ring time).
WOOD = ((1, 1, 1), (2.57, 0.5, 0.55), (4.2, 0.22, 0.3), (6.4, 0.08, 0.2))
COIN = ((1, 1, 1), (2.01, 0.25, 0.6), (2.76, 0.18, 0.4), (5.4, 0.05, 0.2))


def envelope(time, attack, decay):
    return (1 - np.exp(-time / attack)) * np.exp(-time / decay)


def struck(material, pitch, decay):
    time = times(7 * decay)
    return sum(strength * np.sin(2 * np.pi * pitch * ratio * time)
               * envelope(time, 0.0006, decay * share) for ratio, strength, share in material)


def glide(pitches):
    return np.sin(2 * np.pi * np.cumsum(pitches) / RATE)


def thud(pitch, decay):
    time = times(7 * decay)
    return glide(pitch * (1 + np.exp(-time / 0.02))) * envelope(time, 0.002, decay)


def puff(chance, low, high, attack, decay):
    time = times(7 * decay)
    noise = band(chance.standard_normal(len(time)), low, high)
    return noise / noise.std() * envelope(time, attack, decay)


def horn(pitch, seconds):
    time = times(seconds + 0.3)
    swell = (1 - np.exp(-time / 0.03)) * np.exp(-np.maximum(0, time - seconds) / 0.05)
    pitches = pitch * (1 - 0.03 * np.exp(-time / 0.03) + 0.003 * np.sin(2 * np.pi * 5 * time))
    # Brass brightens as it gets louder.
    return sum(glide(pitches * n) * swell ** (1 + n / 2) / n ** 1.6 for n in range(1, 9))


def laid_out(seconds, events):
    """Mixes (start, mono sound, pan) events."""
    mix = np.zeros((round(seconds * RATE), 2))
    for start, sound, pan in events:
        stretch = mix[round(start * RATE):][:len(sound)]
        stretch += studio.panned(sound[:len(stretch)], pan)
    return studio.faded_out(mix, 0.03)


def knock(chance, start, pitch):
    return [(start, struck(WOOD, pitch, 0.028), 0), (start, 0.7 * thud(pitch / 2.6, 0.035), 0),
            (start, 0.2 * puff(chance, 900, 4000, 0.0005, 0.007), 0)]


def place(chance):
    earth = (0, 0.1 * puff(chance, 300, 1800, 0.01, 0.04), 0)
    return laid_out(0.25, knock(chance, 0, 330) + [earth])


def collect(chance):
    return laid_out(0.6, [(0, 0.7 * struck(COIN, 1175, 0.06), -0.15),
                          (0.07, struck(COIN, 1568, 0.09), 0.15),
                          (0, 0.06 * puff(chance, 4000, 9000, 0.0005, 0.01), 0)])


def build(chance):
    hammer = knock(chance, 0, 400) + knock(chance, 0.13, 430) + knock(chance, 0.26, 490)
    chime = [(0.38 + 0.05 * step, 0.22 * struck(COIN, pitch, 0.12), 0.2 * step - 0.2)
             for step, pitch in enumerate((784, 988, 1175))]
    return laid_out(1.1, hammer + chime)


def remove(chance):
    rubble = [(start, 0.6 * np.exp(-4 * start) * struck(WOOD, chance.uniform(180, 750), 0.014),
               chance.uniform(-0.5, 0.5)) for start in chance.uniform(0.02, 0.55, 26)]
    return laid_out(0.8, rubble + [(0, thud(85, 0.08), 0),
                                   (0, 0.3 * puff(chance, 120, 1300, 0.01, 0.14), 0)])


def extinguish(chance):
    time = times(0.08)
    drops = [(start, 0.4 * glide(chance.uniform(450, 1000) * (1 + 9 * time))
              * envelope(time, 0.002, 0.014), chance.uniform(-0.5, 0.5))
             for start in chance.uniform(0, 0.22, 9)]
    steam = [(0.07, 0.3 * puff(chance, 2500, 6500, 0.07, 0.2), pan) for pan in (-0.5, 0.5)]
    return laid_out(1.1, drops + steam + [(0, 0.5 * puff(chance, 350, 2200, 0.008, 0.07), 0)])


def warning(_chance):
    """The watchman has seen something: good news, so the call rises."""
    return laid_out(1.1, [(0, horn(294, 0.13), 0), (0.17, horn(392, 0.13), 0),
                          (0.34, horn(587, 0.42), 0), (0.34, 0.5 * horn(392, 0.42), 0.3)])


def firework(chance):
    sparks = [(start, 0.4 * np.exp(-2.2 * start) * puff(chance, 1800, 7000, 0.0003, 0.004),
               chance.uniform(-0.8, 0.8)) for start in chance.uniform(0.15, 1.2, 70)]
    return laid_out(1.3, sparks + [(0, thud(70, 0.09), 0),
                                   (0, 0.55 * puff(chance, 120, 2200, 0.001, 0.06), 0)])


def thunder(chance):
    crack = [(start, 0.35 * puff(chance, 200, 2400, 0.004, 0.07), chance.uniform(-0.4, 0.4))
             for start in (0, 0.06, 0.15, 0.21)]
    rolls = [(start, np.exp(-start / 1.3) * puff(chance, 40, 130 + 420 / (1 + 2 * start), 0.06, 0.4),
              chance.uniform(-0.7, 0.7)) for start in (0.05, 0.2, *chance.uniform(0.3, 3.6, 12))]
    return laid_out(5, crack + rolls)


def rain(chance):
    """Noise shaped in the frequency domain repeats without a seam."""
    size = RAIN_SECONDS * RATE
    pitches = np.fft.rfftfreq(size, 1 / RATE)[:, None]
    colour = pitches / (pitches + 350) / np.sqrt(pitches + 500) / (1 + (pitches / 6000) ** 2)
    wash = np.fft.irfft(np.fft.rfft(chance.standard_normal((size, 2)), axis=0) * colour, axis=0)
    gusts = 1 + 0.12 * np.sin(2 * np.pi * 2 * times(RAIN_SECONDS) / RAIN_SECONDS)
    drops = [(start, min(chance.exponential(1.3), 4)
              * struck(WOOD[:2], chance.uniform(900, 4000), 0.003), chance.uniform(-1, 1))
             for start in chance.uniform(0, RAIN_SECONDS, 1800)]
    patter = studio.wrapped(laid_out(RAIN_SECONDS + 1, drops), RAIN_SECONDS)
    return wash / wash.std() * gusts[:, None] + 2 * patter


# Each effect with the level of its loudest moments in dB. What is heard most often is the softest.
EFFECTS = {place: -19, collect: -22, build: -18, remove: -18, extinguish: -21, warning: -20,
           firework: -20, thunder: -14, rain: -18}


def record(effect):
    sound = effect(np.random.default_rng(7))
    if effect is not rain:
        sound = studio.faded_out(studio.in_room(sound, 0.35, wet=0.2), 0.1)
    studio.save(effect.__name__, sound, EFFECTS[effect], window=0.05)
