"""The soft shadow that a model throws on the ground.

It is projected rather than traced, which is quick, free of noise and exactly clear elsewhere.
"""
import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import gaussian_filter

from .view import TOWARDS_SUN

_COLOUR = (22, 26, 40)
_SUN_DARKNESS = 0.36
_CONTACT_DARKNESS = 0.34
_CONTACT_HEIGHT = 0.12  # what is lower than this darkens the ground around it
_EDGE_FADE = 14  # pixels over which a shadow dies away before the frame cuts it


def _silhouette(frame, points, faces):
    image = Image.new("L", (frame.width, frame.height))
    draw = ImageDraw.Draw(image)
    pixels = [tuple(pixel) for pixel in frame.project(points).tolist()]
    for face in faces:
        draw.polygon([pixels[index] for index in face], fill=255)
    return np.asarray(image, np.float32) / 255


def with_shadow(picture, mesh, frame, fade=_EDGE_FADE, length=1):
    """`picture`, a render of `mesh` in `frame`, laid over its shadow on the plane z = 0.

    A `length` below 1 shortens the shadow of a tall thing in a narrow frame.
    """
    points = mesh.points()
    heights = np.maximum(points[:, 2:], 0)
    cast = _silhouette(frame, (points - length * heights * TOWARDS_SUN / TOWARDS_SUN[2])
                       * (1, 1, 0), mesh.faces)
    level = heights[:, 0].tolist()
    low = [face for face in mesh.faces if 0.02 < level[face[-1]] < _CONTACT_HEIGHT]
    contact = _silhouette(frame, points * (1, 1, 0), low)
    alpha = 1 - ((1 - _SUN_DARKNESS * gaussian_filter(cast, (1.2, 2)))
                 * (1 - _CONTACT_DARKNESS * gaussian_filter(contact, (2.5, 5))))
    if fade:
        for axis, length in enumerate(alpha.shape):
            steps = np.arange(length)
            alpha *= np.expand_dims(np.minimum(np.minimum(steps, steps[::-1]) / fade, 1), 1 - axis)
    shadow = Image.new("RGBA", picture.size, _COLOUR)
    shadow.putalpha(Image.fromarray((alpha * 255).astype(np.uint8)))
    return Image.alpha_composite(shadow, picture)
