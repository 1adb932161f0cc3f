"""Writing finished pictures and sheets."""
import io
import json
import subprocess

import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import distance_transform_edt

from . import SCRATCH

_FAINTEST_ALPHA = 4
_BORDER_MARGIN = 16  # an outline is shown 8 units larger than its picture on every side
_GAP = 2  # clear pixels between the frames of a named sheet


def save_png(image, path, quantise=True):
    """Cuts off faint alpha and, unless told not to, reduces the picture to 256 colours."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if image.mode == "RGBA":
        pixels = np.array(image)
        pixels[pixels[..., 3] < _FAINTEST_ALPHA] = 0
        image = Image.fromarray(pixels)
    if not quantise or image.mode == "L":
        image.save(path, optimize=True)
        return
    raw = io.BytesIO()
    image.save(raw, "PNG", compress_level=0)
    path.write_bytes(subprocess.run(["pngquant", "--strip", "--floyd=0.4", "256", "-"],
                                    input=raw.getvalue(), capture_output=True, check=True).stdout)


def grid_sheet(frames, columns, rows=None):
    """Frames of one size, left to right and row by row."""
    width, height = frames[0].size
    sheet = Image.new("RGBA", (width * columns, height * (rows or -(-len(frames) // columns))))
    for index, frame in enumerate(frames):
        sheet.paste(frame, (index % columns * width, index // columns * height))
    return sheet


def _shelve(images, width, gap):
    """Where each image goes when they are set in rows, and the height that they fill."""
    places, x, y, bottom = {}, gap, gap, 0
    for name, image in images:
        if x + image.width + gap > width:
            x, y = gap, bottom
        places[name] = x, y
        x += image.width + gap
        bottom = max(bottom, y + image.height + gap)
    return places, bottom


def save_named_sheet(frames, path, width=2048, quantise=True, scale=2):
    """Packs `frames` (name to image, in frame order) into `path`, with its .json beside it."""
    places, height = _shelve(sorted(frames.items(), key=lambda item: -item[1].height), width, _GAP)
    sheet = Image.new("RGBA", (width, height))
    for name, image in frames.items():
        sheet.paste(image, places[name])
    save_png(sheet, path, quantise)
    rows = [json.dumps({"name": name, "x": places[name][0], "y": places[name][1],
                        "width": image.width, "height": image.height})
            for name, image in frames.items()]
    path.with_suffix(".json").write_text(
        f'{{"scale": {scale}, "frames": [\n' + ",\n".join(rows) + "\n]}\n")


def save_mask_and_border(solid, mask_path, border_path):
    """The touch mask and the white outline of a picture that was rendered without its shadow."""
    distance = distance_transform_edt(np.pad(np.asarray(solid)[..., 3], _BORDER_MARGIN) < 128)
    inside = distance[_BORDER_MARGIN:-_BORDER_MARGIN, _BORDER_MARGIN:-_BORDER_MARGIN]
    save_png(Image.fromarray(((inside <= 4) * 255).astype(np.uint8)), mask_path)
    line = np.clip(7 - distance, 0, 1) * (distance > 0)
    border = Image.new("RGBA", line.shape[::-1], "white")
    border.putalpha(Image.fromarray((line * 255).astype(np.uint8)))
    save_png(border, border_path)


def contact_sheet(name, pictures, width=2000, background=(118, 160, 67)):
    """Writes build/art/NAME.png, showing `pictures` (label to image) on grass."""
    places, height = _shelve(pictures.items(), width, 12)
    sheet = Image.new("RGBA", (width, height), background)
    for label, image in pictures.items():
        x, y = places[label]
        sheet.alpha_composite(image.convert("RGBA"), (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height - 4), label, fill="white")
    SCRATCH.mkdir(parents=True, exist_ok=True)
    sheet.convert("RGB").save(SCRATCH / f"{name}.png", compress_level=1)
