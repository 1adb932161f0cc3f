"""The townsfolk. Their heads and hats are large, so that they can be told apart from afar."""
from dataclasses import dataclass
from typing import Callable

import numpy as np

from common.mesh import SHINY
from common.palette import (BLACK, BLUE, GOLD, GREEN, IRON, ORANGE, PLANK, PURPLE, RED, SKIN, STEEL,
                            THATCH, TIMBER, WHITE, WOOD, YELLOW, rgb, shade)

from .rig import limb, step, wave

HIP, SHOULDER, HEAD = 0.095, 0.165, 0.203
HAND = np.array((0.04, -0.042, 0.125))  # the right one, when it carries something


def straw_hat(m):
    m.lathe(0, 0, 0.014, [(0.042, 0), (0.022, 0.008), (0.016, 0.026)], THATCH)


def kerchief(m):
    m.ball(-0.007, 0, 0.006, 0.028, WHITE)
    m.tube([(-0.024, 0, 0), (-0.034, 0, -0.05)], [0.011, 0.006], ORANGE)


def helmet(m):
    m.lathe(0, 0, 0.008, [(0.034, 0), (0.026, 0.008), (0.019, 0.024), (0.002, 0.036)], STEEL,
            material=SHINY)


def feathered_cap(m):
    m.ball(-0.002, 0, 0.021, 0.031, RED, (1, 1, 0.45))
    m.tube([(0, 0.018, 0.025), (-0.02, 0.022, 0.052), (-0.045, 0.022, 0.052)],
           [0.004, 0.008, 0.003], WHITE)


def tonsure(m):
    m.ball(0, 0, 0.012, 0.02, SKIN)
    m.ball(-0.022, 0, -0.028, 0.024, rgb(0x7A5230))


def pointed_hat(m):
    with m.at(-0.004, 0, 0.012, pitch=-32):
        m.cylinder(0, 0, 0, 0.023, 0.065, rgb(0xF8C4D8), 0.003)
    m.tube([(-0.036, 0, 0.064), (-0.052, 0, 0.02), (-0.05, 0, -0.04)], [0.003, 0.008, 0.011], WHITE)


def pitchfork(m):
    top = HAND + (-0.085, 0, 0.11)
    m.tube([HAND + (0.02, 0, -0.026), top], 0.0045, PLANK)
    for side in (-0.012, 0, 0.012):
        m.tube([top, top + (-0.008, side, 0.01), top + (-0.022, side, 0.035)], 0.003, IRON, 4)


def basket(m):
    m.cylinder(*(HAND - (0, 0.004, 0.04)), 0.018, 0.03, PLANK, 0.026)
    for offset, colour in ((0.01, RED), (-0.01, YELLOW)):
        m.ball(*(HAND + (offset, -0.004, -0.006)), 0.012, colour, sides=6)


def spear_and_shield(m):
    m.cylinder(*HAND[:2], 0.03, 0.004, 0.215, PLANK, sides=6)
    m.cylinder(*HAND[:2], 0.24, 0.009, 0.04, WHITE, 0.001, 6)
    m.ball(0.005, 0.048, 0.13, 0.034, YELLOW, (0.9, 0.2, 1.1))


def purse(m):
    m.ball(*(HAND - (0, 0, 0.014)), 0.015, GOLD)


def staff(m):
    m.tube([HAND * (1.2, 1, 0.05), HAND + (0, 0, 0.11)], 0.0045, PLANK)


@dataclass
class Person:
    coat: tuple
    legs: tuple = TIMBER
    sleeves: tuple = None
    hair: tuple = TIMBER
    skin: tuple = SKIN
    skirt: tuple = None  # of a long dress or robe
    girth: float = 1
    hat: Callable = None
    load: Callable = None


FARMER = Person(GREEN, WOOD, WHITE, hat=straw_hat, load=pitchfork)
MAID = Person(BLUE, sleeves=WHITE, skirt=BLUE, hat=kerchief, load=basket)
GUARD = Person(RED, IRON, STEEL, skin=rgb(0xC88E62), hat=helmet, load=spear_and_shield)
MERCHANT = Person(rgb(0xF0A830), PURPLE, hair=BLACK, skin=rgb(0xA06A44), girth=1.2,
                  hat=feathered_cap, load=purse)
MONK = Person(rgb(0x8E6238), skirt=rgb(0x8E6238), girth=1.25, hat=tonsure, load=staff)
LADY = Person(PURPLE, skirt=rgb(0xB068C0), hair=THATCH, girth=0.9, hat=pointed_hat)


def upper_body(m, who, hands):
    with m.at(scale=(0.8 * who.girth, who.girth ** 0.5, 1)):
        m.lathe(0, 0, HIP - 0.018, [(0.033, 0), (0.027, 0.034), (0.031, 0.08), (0.012, 0.1)],
                who.coat, 10)
        m.cylinder(0, 0, HIP + 0.012, 0.03, 0.009, shade(who.coat, 0.45), sides=10)
    for side, hand in zip((-1, 1), hands):
        limb(m, (0, side * 0.032, SHOULDER - 0.004), hand, 0.066, -1, (0.012, 0.01, 0.009),
             who.sleeves or who.coat)
        m.ball(*hand, 0.01, who.skin, sides=6)
    with m.at(0.003, 0, HEAD):
        m.ball(0, 0, 0, 0.026, who.skin)
        m.ball(-0.008, 0, 0.004, 0.026, who.hair)
        for side in (-0.01, 0.01):
            m.ball(0.023, side, 0, 0.004, BLACK, sides=4)
        who.hat(m)


def walker(m, phase, who):
    bob = 0.004 * wave(2 * phase - 0.3)
    for side, lag in ((-1, 0), (1, 0.5)):
        foot = step(phase + lag, 0.078, 0.018) + (0, side * 0.015, 0.008)
        limb(m, (0, side * 0.014, HIP + bob), foot, 0.094, 1, (0.014, 0.012, 0.01),
             who.skirt or who.legs)
        m.ball(*(foot + (0.007, 0, 0)), 0.011, shade(TIMBER, 0.7), (1.6, 1, 0.8), 6)
    swing = 0.034 * wave(phase + 0.25)
    hands = [HAND if who.load else (-swing, -0.04, 0.108), (swing, 0.04, 0.108)]
    with m.at(z=bob, turn=5 * wave(phase + 0.25), roll=2 * wave(phase)):
        if who.skirt:
            with m.at(z=HIP + 0.015, pitch=4 * wave(2 * phase), roll=6 * wave(phase)):
                m.lathe(0, 0, 0, [(0.044, -0.088), (0.037, -0.04), (0.024, 0)], who.skirt)
        upper_body(m, who, hands)
        if who.load:
            who.load(m)


def stroller(m, phase, who):
    """Two strides a loop, for the kinds whose loop is twice as long."""
    walker(m, 2 * phase, who)


def seated(m, who, straddle=0.016):
    """Sitting on the origin, with reins in both hands."""
    for side in (-1, 1):
        limb(m, (0, side * straddle * 0.6, 0.005), (0.03, side * straddle * 1.1, -0.066), 0.094, 1,
             (0.014, 0.012, 0.011), who.legs)
    with m.at(z=0.012 - HIP):
        upper_body(m, who, [(0.045, side * 0.016, 0.125) for side in (-1, 1)])
