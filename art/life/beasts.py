"""Horses, the wolf and the rabbit."""
from math import pi, sin

from common.palette import BLACK, BLUE, GOLD, PINK, RED, TIMBER, WHITE, rgb, shade

from .people import GUARD, seated
from .rig import limb, step, wave

# Side, end (1 is the front) and phase of each leg.
WALK = ((1, -1, 0), (1, 1, 0.75), (-1, -1, 0.5), (-1, 1, 0.25))
TROT = ((1, -1, 0), (1, 1, 0.5), (-1, -1, 0.5), (-1, 1, 0))


def horse(m, phase, coat, mane, socks):
    bob = 0.002 * wave(2 * phase)
    for side, end, lag in WALK:
        x, y = end * 0.066, side * 0.021
        hoof = step(phase + lag, 0.085, 0.024, 0.65) + (x, y, 0.008)
        limb(m, (x, y, 0.13 + bob), hoof, 0.127, end, (0.021, 0.011, 0.009), coat, socks)
        m.cylinder(*(hoof - (0, 0, 0.008)), 0.013, 0.013, BLACK, 0.01, 6)
    with m.at(z=0.148 + bob):
        m.ball(0, 0, -0.003, 0.04, coat, (2.2, 0.98, 1), 10)
        m.ball(0.055, 0, 0.003, 0.041, coat, (1, 0.9, 1.05), 10)
        m.ball(-0.06, 0, 0.005, 0.042, coat, (1.05, 0.95, 1), 10)
        swish = 0.014 * wave(phase)
        m.tube([(-0.095, 0, 0.025), (-0.122, swish / 2, 0.008), (-0.13, swish, -0.04),
                (-0.126, swish * 1.5, -0.085)], [0.007, 0.013, 0.015, 0.005], mane)
        with m.at(0.066, 0, 0.008, pitch=4 * wave(2 * phase + 0.2)):
            m.tube([(0, 0, 0), (0.028, 0, 0.044), (0.052, 0, 0.078)], [0.032, 0.023, 0.018], coat,
                   8)
            m.tube([(-0.026, 0, 0.03), (0.008, 0, 0.066), (0.044, 0, 0.098), (0.066, 0, 0.094)],
                   [0.007, 0.013, 0.011, 0.005], mane)
            m.tube([(0.046, 0, 0.086), (0.068, 0, 0.069), (0.104, 0, 0.042)], [0.015, 0.02, 0.012],
                   coat, 8)
            m.ball(0.104, 0, 0.042, 0.013, shade(coat, 0.6), sides=6)
            m.tube([(0.076, 0, 0.086), (0.106, 0, 0.055)], 0.005, WHITE, 4)
            for side in (-1, 1):
                m.cylinder(0.05, side * 0.012, 0.092, 0.006, 0.022, coat, 0.001, 5)
                m.ball(0.072, side * 0.017, 0.074, 0.004, BLACK, sides=4)


def draught_horse(m, phase, **colours):
    horse(m, phase, **colours)
    m.tube([(0.071, 0, 0.166), (0.08, 0, 0.18)], 0.039, TIMBER, 10)
    m.ball(0.005, 0, 0.152, 0.043, RED, (0.6, 1, 1), 10)
    m.ball(0.052, 0, 0.203, 0.007, GOLD, sides=6)


def ridden_horse(m, phase):
    horse(m, phase, rgb(0x4A4240), BLACK, WHITE)
    m.ball(-0.005, 0, 0.146, 0.048, BLUE, (1.25, 0.98, 1), 10)
    with m.at(0, 0, 0.192 + 0.003 * wave(2 * phase - 0.1), pitch=3 * wave(2 * phase), scale=0.92):
        seated(m, GUARD, 0.048)
        m.cylinder(0.04, -0.05, -0.04, 0.004, 0.24, TIMBER, sides=5)
        m.prism([(0.04, -0.05, 0.2), (0.04, -0.05, 0.16),
                 (-0.03, -0.05 + 0.015 * wave(3 * phase), 0.178)], (0, 0.004, 0), GOLD)


def wolf(m, phase):
    fur, pale, back = rgb(0x92949A), rgb(0xE0DCD4), rgb(0x5A5C66)
    phase *= 2  # a trot is quick: two strides a loop
    bob = 0.003 * wave(2 * phase)
    for side, end, lag in TROT:
        x, y = end * 0.046, side * 0.015
        paw = step(phase + lag, 0.056, 0.016, 0.55) + (x, y, 0.005)
        limb(m, (x, y, 0.078 + bob), paw, 0.078, -1, (0.014, 0.008, 0.007), fur, pale)
    with m.at(z=0.088 + bob):
        m.ball(-0.012, 0, 0, 0.023, fur, (2.5, 1, 1))
        m.ball(-0.005, 0, 0.011, 0.018, back, (3, 1, 1))
        m.ball(0.042, 0, 0.003, 0.03, fur, (1.2, 0.92, 1))
        m.ball(0.06, 0, -0.006, 0.021, pale)
        sway = 0.01 * wave(phase)
        m.tube([(-0.062, 0, 0.008), (-0.088, sway / 2, 0), (-0.11, sway, -0.016),
                (-0.128, sway * 1.5, -0.024)], [0.006, 0.013, 0.013, 0.003], back)
        with m.at(0.082, 0, 0.018, pitch=8 + 4 * wave(2 * phase), turn=12 * wave(phase / 2)):
            m.ball(0, 0, 0, 0.021, fur)
            m.tube([(0.008, 0, -0.004), (0.042, 0, -0.007)], [0.013, 0.007], pale)
            m.ball(0.043, 0, -0.005, 0.005, BLACK, sides=4)
            for side in (-1, 1):
                m.cylinder(-0.004, side * 0.012, 0.012, 0.009, 0.026, back, 0.001, 5)
                m.ball(0.017, side * 0.01, 0.007, 0.0035, BLACK, sides=4)


def rabbit(m, phase):
    fur = rgb(0xDCC09A)
    leap = sin(pi * min(phase / 0.7, 1))  # it crouches for the rest of the loop
    pitch = -22 * wave(min(phase / 0.7, 1))
    with m.at(z=0.024 + 0.028 * leap, pitch=pitch):
        m.ball(-0.004, 0, 0, 0.023, fur, (1.25 + 0.3 * leap, 0.95, 1 - 0.15 * leap))
        m.ball(-0.035 - 0.006 * leap, 0, 0.008, 0.01, WHITE, sides=6)
        m.ball(0.028 + 0.005 * leap, 0, 0.016, 0.015, fur, (1.25, 1, 1))
        m.ball(0.046 + 0.005 * leap, 0, 0.014, 0.004, PINK, sides=4)
        for side in (-1, 1):
            m.ball(0.036 + 0.005 * leap, side * 0.011, 0.021, 0.003, BLACK, sides=4)
            with m.at(0.024, side * 0.006, 0.026, pitch=-15 - 35 * leap, roll=-side * 14):
                m.ball(0, 0, 0.017, 0.006, fur, (1, 1, 3.2), 6)
            m.tube([(-0.014, side * 0.016, -0.01), (0.004 - 0.055 * leap, side * 0.018, -0.021)],
                   [0.011, 0.005], fur)
            m.tube([(0.016, side * 0.009, -0.004), (0.022 + 0.02 * leap, side * 0.009, -0.022)],
                   0.005, WHITE)
