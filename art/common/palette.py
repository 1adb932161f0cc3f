"""The town's colours: sRGB triples from 0 to 1, as they look in sunlight."""


def rgb(code):
    """The colour written as 0xRRGGBB."""
    return (code >> 16) / 255, (code >> 8 & 255) / 255, (code & 255) / 255


def shade(colour, factor):
    return tuple(min(1, channel * factor) for channel in colour)


def mix(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


# Ground and plants
GRASS = rgb(0x76A043)
LEAF = rgb(0x5C9A34)
LIME = rgb(0x93BD42)
PINE = rgb(0x35703F)
EARTH = rgb(0xA9834F)
SOIL = rgb(0x6E4B2E)
SAND = rgb(0xE0C78C)
WATER = rgb(0x4A9FD0)

# Walls
PLASTER = rgb(0xF6E8C8)
WHITE = rgb(0xF8F4EA)
STONE = rgb(0xB9B2A4)
DARKSTONE = rgb(0x7D7C80)
SANDSTONE = rgb(0xE2C48E)
MARBLE = rgb(0xEDE6D8)
BRICK = rgb(0xB85F40)
TIMBER = rgb(0x5C3A22)
WOOD = rgb(0x9C6A3A)
PLANK = rgb(0xC99B5E)

# Roofs
TERRACOTTA = rgb(0xDB5F36)
SLATE = rgb(0x5F7088)
THATCH = rgb(0xDDB257)
VERDIGRIS = rgb(0x4FA891)

# Metal, cloth and paint
IRON = rgb(0x45474F)
STEEL = rgb(0xB4BEC8)
GOLD = rgb(0xFFC533)
COPPER = rgb(0xD07C45)
RED = rgb(0xCC3730)
ORANGE = rgb(0xF08A28)
YELLOW = rgb(0xF7D046)
GREEN = rgb(0x3F8F4E)
BLUE = rgb(0x3C70C4)
PURPLE = rgb(0x8151AD)
PINK = rgb(0xF095B4)
BLACK = rgb(0x231E1E)
SKIN = rgb(0xF0BC94)
LAMPLIGHT = rgb(0xFFCF62)
