"""The nine kinds of ground, and their sheets of shore pieces."""

from dataclasses import dataclass
from functools import cache

import numpy as np

from .weave import (
    OUTSIDE,
    Layers,
    U,
    V,
    Weave,
    corner_distance,
    mix,
    noise,
    ramp,
    rgb,
    side_distance,
    sunlight,
)


def meadow():
    weave = Weave(1, "669a38 76a940 88b84a")
    weave.tufts(520, "6a9e38 7aae42 8abb4c", 3.6)
    weave.tufts(90, "82b548 9bc656", 4.6)
    return weave.colours()


def woodland():
    weave = Weave(2, "3a6c30 4a7f36 5c8f3c")
    weave.leaves(260, "447a36 569040 64994a", 2)
    weave.tufts(260, "42793a 568c3c 6a9c44", 4.4)
    return weave.colours()


def dry_grass():
    weave = Weave(3, "a39a48 b9ac56 cbbb66")
    weave.tufts(520, "a5a24a bfb25a d2c06c", 4.4)
    weave.tufts(70, "d0be6a e2d184", 5.5)
    return weave.colours()


def flower_meadow():
    weave = Weave(4, "6ea43e 82b448 96c254")
    weave.tufts(480, "70a63e 86b84a 9ac658", 3.8)
    weave.flowers(85, "f6f3e2 f5dc5a f0b4c8 c4bcf0 f6f3e2")
    return weave.colours()


def autumn_leaves():
    weave = Weave(5, "7d7a36 948838 a88f3e")
    weave.tufts(260, "858838 a09a44", 3.6)
    weave.leaves(330, "b4632a c97f30 d49c3c b88a38", 2.2)
    return weave.colours()


def bare_earth():
    weave = Weave(6, "85603e 98714a a88256")
    weave.pebbles(240, "8f6a46 a47e56", 1.8)
    weave.pebbles(36, "a08c72 b39e80", 1.7)
    return weave.colours() * sunlight(0.14 * noise(16, 4))


def sand():
    weave = Weave(7, "dcc286 e6cf96 eedaa6", 3)
    weave.pebbles(50, "dcc494 f0e0b8", 1.1)
    ripples = np.sin(2 * np.pi * (7 * U + 3 * V) + 1.5 * noise(17, 14))
    return weave.colours() * sunlight(0.11 * ripples)


def stony_ground():
    weave = Weave(8, "7f7e72 918f82 a19e90")
    weave.pebbles(420, "8a887e a6a295", 2.2)
    weave.pebbles(70, "949288 b0ac9f", 3.8)
    weave.tufts(46, "788c50 8c9a5a", 3.2)
    return weave.colours()


def snow():
    weave = Weave(9, "e2ebf5 ecf2f9 f6f9fd")
    light = sunlight(0.2 * noise(19, 9) + 0.03 * noise(29, 2))[..., 0]
    return mix(weave.colours(), rgb("c2d4ec"), ramp(light, 1.04, 0.8))


@dataclass(frozen=True)
class Ground:
    weave: object
    beach: str  # the strip between the ground and the water
    trail: str  # palette of a path worn into it


GROUNDS = [
    Ground(meadow, "f6e2ac", "bb9a68 cdae7a dabe8c"),
    Ground(woodland, "b9a474", "94744c a8875a b8986a"),
    Ground(dry_grass, "ead6a0", "9f7a4e b08a5a c09a68"),
    Ground(flower_meadow, "ecdcac", "c8ae80 d8c094 e4d0a6"),
    Ground(autumn_leaves, "d2b880", "b0936a c2a67c d0b68c"),
    Ground(bare_earth, "c9ab78", "b79c74 c8ae86 d4bd98"),
    Ground(sand, "f2e2b4", "b08e5e c09e6c ccac7a"),
    Ground(stony_ground, "bdb7a4", "b8a686 c8b898 d6c8aa"),
    Ground(snow, "cfe4f0", "9e968e b2aca8 c8c6c8"),
]

# Closed sides and cut corners of the water join indices 1 to 48, with "-" between them.
SHORES = (
    "u- r- d- l- ud- lr- lu- ur- rd- dl- lur- urd- rdl- dlu- urdl- lu-s ur-w rd-n dl-e "
    "-n -e -s -w -ne -es -sw -wn -nes -esw -swn -wne land u-s r-w d-n l-e u-ws r-wn d-ne l-es "
    "- d-e l-s u-w r-n -nesw -ns -ew"
).split()

# Low enough that a staircase of tiles gives a nearly straight diagonal coast.
COAST_ROUNDNESS = 1.35
TURF_EDGE, WATERLINE = 0.12, 0.31  # tiles from the land

# Opaque a little past the diamond, against seams; then frayed, so that unlike grounds blend.
OVERLAP = np.maximum(
    ramp(OUTSIDE, 0.04, 0.025), ramp(OUTSIDE + 0.022 * noise(31, 3), 0.115, 0.02)
)


@cache
def ground_colours(kind):
    return GROUNDS[kind].weave()


@cache
def shore_details(beach):
    """Colours of the beach, and the three noises that make the coast irregular."""
    weave = Weave(30, f"{beach} {beach}")
    weave.pebbles(60, f"{beach} b5ab98", 1.5)
    colours = weave.colours() * (1 + 0.02 * noise(32, 1.5))[..., None]
    return colours, noise(33, 26), noise(34, 3), noise(35, 11)


def shore(kind, code):
    ground = ground_colours(kind)
    if code == "land":
        return Layers().paint(ground, OVERLAP).frame()
    sides, corners = code.split("-")
    reach = np.min(
        [side_distance(sides, COAST_ROUNDNESS)]
        + [corner_distance(corner, COAST_ROUNDNESS) for corner in corners],
        axis=0,
    )
    beach, sway, fray, swell = shore_details(GROUNDS[kind].beach)
    tide = reach + 0.012 * sway + 0.004 * swell - WATERLINE
    turf = reach - 0.008 * sway + 0.006 * swell + 0.008 * fray - TURF_EDGE

    # What is translucent stops at the diamond's edge, or it would double where tiles overlap.
    layers, inside = Layers(), ramp(OUTSIDE, 0.004, -0.004)
    layers.paint(rgb("5fd0d2"), 0.62 * ramp(tide, 0.68, -0.1) * inside)
    layers.paint(mix(beach, rgb("8fe0d0"), 0.6), 0.75 * ramp(tide, 0.2, -0.04) * inside)
    wave = ramp(abs(tide - 0.1 + 0.012 * swell), 0.016, 0.002) * ramp(sway + swell, -0.8, 1)
    foam = ramp(tide + 0.006 * fray + 0.008 * swell, 0.04, 0.012)
    layers.paint(rgb("f6fdfb"), np.maximum(0.45 * wave, 0.85 * foam) * inside)

    damp = 1 - 0.16 * ramp(tide, -0.06, -0.01)
    bank = ramp(turf, 0.02, -0.03)
    undercut = 1 - 0.3 * ramp(np.roll(turf, (4, 3), (0, 1)), 0.02, -0.01)
    solid = ramp(OUTSIDE, 0.04, 0.025)
    layers.paint(beach * (damp * undercut)[..., None], ramp(tide, 0.005, -0.005) * solid)
    layers.paint(ground * sunlight(0.7 * bank), ramp(turf, 0.005, -0.005) * OVERLAP)
    return layers.frame()


def ground_frames(kind):
    return [shore(kind, code) for code in SHORES]
