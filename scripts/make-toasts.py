#!/usr/bin/env python3
"""Draws the picture toasts (content/Sprites/UI/Toast/<MessageType>.png).

Each picture is a rounded banner with its message, sized to read at 540x960.
Run with the system python3 (python3-pil and fonts-dejavu-core).
"""
import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "content", "Sprites", "UI", "Toast")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# MessageType name -> (message, edge colour)
TOASTS = {
    "GridFull": ("Board is full!", (214, 69, 69)),
    "StorageFull": ("Storage is full!", (214, 69, 69)),
    "Recharging": ("Recharging...", (62, 142, 222)),
    "BubbleNotStoreInStorage": ("Bubbles can't be stored", (111, 183, 234)),
}
WIDTH, HEIGHT, SCALE = 380, 84, 4  # drawn 4x larger, then scaled down for smooth edges


def banner(text, edge):
    w, h = WIDTH * SCALE, HEIGHT * SCALE
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    radius = h // 2
    draw.rounded_rectangle((0, 6 * SCALE, w - 1, h - 1), radius, fill=(59, 42, 30, 70))
    draw.rounded_rectangle((0, 0, w - 1, h - 6 * SCALE), radius, fill=edge)
    inset = 5 * SCALE
    draw.rounded_rectangle((inset, inset, w - 1 - inset, h - 6 * SCALE - inset), radius - inset,
                           fill=(255, 243, 218))
    size = 34 * SCALE
    face = ImageFont.truetype(FONT, size)
    while draw.textlength(text, font=face) > w - 2 * radius and size > 12 * SCALE:
        size -= SCALE
        face = ImageFont.truetype(FONT, size)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=face)
    x = (w - (right - left)) / 2 - left
    y = (h - 6 * SCALE - (bottom - top)) / 2 - top
    draw.text((x, y), text, font=face, fill=(59, 42, 30))
    return image.resize((WIDTH, HEIGHT), Image.LANCZOS)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (text, edge) in TOASTS.items():
        banner(text, edge).save(os.path.join(OUT, name + ".png"), optimize=True)


if __name__ == "__main__":
    main()
