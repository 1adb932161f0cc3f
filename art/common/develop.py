"""Turns the passes of a quick, noisy render into a clean picture."""
import numpy as np
from PIL import Image

_REACH = 2  # pixels each way over which light is averaged
_SHOULDER = 0.75  # brighter light is compressed rather than clipped


def _smooth_light(light, normal, alpha):
    """Averages the light among neighbours that face the same way and are lit much alike."""
    guide = np.concatenate((normal * 4, np.sqrt(light.mean(0, keepdims=True)) * 6))
    height, width = alpha.shape
    margin = ((0, 0), (_REACH, _REACH), (_REACH, _REACH))
    guides, lights, alphas = (np.pad(plane, margin) for plane in (guide, light, alpha[None]))
    total, weights = np.zeros_like(light), np.full_like(alpha, 1e-6)
    for dy in range(2 * _REACH + 1):
        for dx in range(2 * _REACH + 1):
            near = np.s_[:, dy:dy + height, dx:dx + width]
            spread = ((dx - _REACH) ** 2 + (dy - _REACH) ** 2) / 5
            weight = np.exp(-np.square(guides[near] - guide).sum(0) - spread) * alphas[near][0]
            total += lights[near] * weight
            weights += weight
    return total / weights


def develop(colour, albedo, normal):
    """Each pass is rows of linear, premultiplied RGBA."""
    alpha = colour[..., 3].clip(0, 1)
    colour, albedo, normal = (np.ascontiguousarray(image.transpose(2, 0, 1)[:3])
                              / np.maximum(alpha, 1e-3) for image in (colour, albedo, normal))
    # Dividing the paint out first keeps every painted detail sharp.
    albedo = albedo + 0.02
    linear = _smooth_light(np.maximum(colour, 0) / albedo, normal, alpha) * albedo
    room = 1 - _SHOULDER
    linear = np.where(linear > _SHOULDER, _SHOULDER + room * np.tanh((linear - _SHOULDER) / room),
                      linear)
    srgb = np.where(linear < 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)
    return Image.fromarray((np.dstack((*srgb, alpha)) * 255 + 0.5).astype(np.uint8), "RGBA")
