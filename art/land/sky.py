"""Clouds and lightning."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from .weave import mix, pick, ramp, rgb, to_image, wrapped_noise

CLOUD_FRAME = (648, 324)
WHITE_CLOUD = "a9bddb cfdcee f1f5fb ffffff"
GOLDEN_CLOUD = "f0b24a ffdc80 fff6d6 ffffff"


def cloud(seed, palette=WHITE_CLOUD, softness=1.0):
    """A cumulus: billows upon billows, lit as one relief."""
    rng = np.random.default_rng(seed)
    width, height = CLOUD_FRAME
    y, x = np.mgrid[:height, :width].astype(float)
    x += 1.2 * softness * wrapped_noise(seed, x.shape, 6)
    y += 1.2 * softness * wrapped_noise(seed + 1, x.shape, 6)
    span, peak = rng.uniform(165, 205), rng.uniform(-0.4, 0.4)
    billows = []
    for place in np.linspace(-1, 1, 7):
        radius = (46 + 52 * np.exp(-2.5 * (place - peak) ** 2)) * rng.uniform(0.8, 1.1)
        billows.append((width / 2 + place * span, 244 - radius * rng.uniform(0.7, 1), 0, radius))
        low = (width / 2 + place * span * 0.75, rng.uniform(205, 230), 28, rng.uniform(42, 58))
        billows.append(low)
    for centre_x, centre_y, depth, radius in list(billows):
        for _ in range(4):
            way = rng.normal(size=3)
            way = way / np.linalg.norm(way) * radius * 0.68
            small = radius * rng.uniform(0.4, 0.55)
            billows.append((centre_x + way[0], centre_y - abs(way[1]), depth + abs(way[2]), small))

    relief, body = np.zeros(x.shape), np.full(x.shape, -99.0)
    for centre_x, centre_y, depth, radius in billows:
        gap = np.hypot(x - centre_x, (y - centre_y) * 1.12)
        dome = depth + np.sqrt(np.maximum(radius**2 - gap**2, 0))
        relief = np.maximum(relief, dome * (gap < radius))
        body = np.maximum(body, radius - gap)
    down, across = np.gradient(ndimage.gaussian_filter(relief, 2 + 2.5 * softness))
    light = (0.45 * across + 0.75 * down + 0.6) / np.sqrt(1 + across**2 + down**2)
    tone = 0.42 + 0.55 * light + 0.22 * ramp(y, 260, 110) - 0.2 * ramp(y, 200, 275)
    wisps = 1.6 * softness * wrapped_noise(seed + 2, x.shape, (3, 7))
    alpha = ramp(ndimage.gaussian_filter(body, 2) + wisps, -4 * softness, 3 + 13 * softness)
    return to_image(pick(palette, tone), alpha)


def coin(x, y):
    """A gold piece with a raised rim and a star, where x and y are within 1 of 0."""
    reach = np.hypot(x, y)
    star = ramp(abs(x) ** 0.7 + abs(y) ** 0.7, 0.76, 0.68)
    tone = 0.5 + 0.3 * np.maximum(star, ramp(reach, 0.7, 0.76)) - 0.16 * (x + y)
    tone *= ramp(reach, 1, 0.88)
    return to_image(pick("a8620c e09a14 ffc828 fff09a", tone), ramp(reach, 1.02, 0.98))


def bonus_cloud():
    """The sixth cloud, which it turns into when tapped, laden with gold."""
    image = cloud(cloud_seed(6), GOLDEN_CLOUD, 0.35)
    y, x = np.mgrid[: image.height, : image.width]
    halo = ndimage.gaussian_filter(np.asarray(image)[..., 3] / 255, 11)
    stars = np.zeros(x.shape)
    for star_x, star_y, size in [(130, 130, 40), (480, 90, 52), (352, 146, 30), (560, 190, 30)]:
        rays = (abs(x - star_x) / size) ** 0.55 + (abs(y - star_y) / size) ** 0.55
        stars = np.maximum(stars, ramp(rays, 1.05, 0.85))
    glow = to_image(rgb("ffe27a"), 0.8 * halo)
    glow.alpha_composite(image)
    for coin_x, coin_y, radius in [(240, 200, 36), (400, 206, 32), (322, 176, 50)]:
        glow.alpha_composite(coin((x - coin_x) / radius, (y - coin_y) / radius))
    return Image.alpha_composite(glow, to_image(rgb("ffffff"), stars)).resize(
        (404, 208), Image.LANCZOS
    )


def cloud_seed(frame):
    return 80 + 3 * frame


def cloud_frames():
    return [cloud(cloud_seed(frame)) for frame in range(1, 9)]


def lightning():
    rng = np.random.default_rng(93)
    image = Image.new("L", (720, 2160))
    pen = ImageDraw.Draw(image)

    def bolt(x, y, drift, width, steps):
        for step in range(steps):
            pull = (360 - x) * 0.035
            to_x, to_y = x + drift + pull + rng.normal(0, 19), y + rng.uniform(18, 50)
            thickness = width * (1 - 0.75 * step / steps)
            pen.line([x, y, to_x, to_y], int(min(255, 90 + thickness * 28)), max(2, int(thickness)))
            if thickness > 4 and y < 1500 and rng.random() < 0.13:
                bolt(x, y, rng.choice([-17, 17]), thickness * 0.5, rng.integers(7, 17))
            x, y = to_x, to_y

    bolt(360, 0, 0, 15, 60)
    core = np.asarray(image.reduce(2)) / 255
    glow = 1.3 * ndimage.gaussian_filter(core, 5) + 2.2 * ndimage.gaussian_filter(core, 18)
    return to_image(mix(rgb("9db4ff"), rgb("ffffff"), core), np.clip(core + glow, 0, 1))
