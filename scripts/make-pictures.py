#!/usr/bin/python3
"""Draws the pictures the effects need: the home's backdrop, the picture the
story camera shows until the story's rooms exist (a cottage in its garden
under a sky, 540 x 960 pixels), and the sand-glass of the countdowns.

    /usr/bin/python3 scripts/make-pictures.py          writes them under content/Sprites/
    /usr/bin/python3 scripts/make-pictures.py --check  fails when a committed file differs

Needs python3-pil. The drawings are fixed (no randomness), so the check is exact.
"""
import io
import pathlib
import sys

from PIL import Image, ImageDraw

ROOT = pathlib.Path(__file__).resolve().parent.parent
SPRITES = ROOT / "content" / "Sprites"
W, H = 540, 960


def draw_sandglass():
    image = Image.new("RGBA", (64, 96), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    wood, dark = (170, 110, 60, 255), (100, 60, 30, 255)
    d.rounded_rectangle([4, 2, 60, 12], radius=4, fill=wood, outline=dark, width=2)
    d.rounded_rectangle([4, 84, 60, 94], radius=4, fill=wood, outline=dark, width=2)
    glass = (220, 240, 250, 255)
    d.polygon([(10, 12), (54, 12), (35, 48), (54, 84), (10, 84), (29, 48)], fill=glass, outline=(90, 120, 140, 255))
    sand = (240, 190, 80, 255)
    d.polygon([(16, 18), (48, 18), (34, 44), (30, 44)], fill=sand)
    d.polygon([(31, 58), (33, 58), (50, 82), (14, 82)], fill=sand)
    d.line([(32, 44), (32, 74)], fill=sand, width=2)
    return image


def draw():
    image = Image.new("RGBA", (W, H), (0, 0, 0, 255))
    d = ImageDraw.Draw(image)
    # Sky, lighter towards the horizon.
    for y in range(560):
        t = y / 560
        d.line([(0, y), (W, y)], fill=(int(120 + 90 * t), int(180 + 50 * t), int(235 + 15 * t), 255))
    d.ellipse([400, 60, 490, 150], fill=(255, 226, 120, 255), outline=(255, 200, 80, 255), width=4)
    for cx, cy, s in [(110, 120, 1.0), (300, 200, 0.8), (460, 300, 0.7)]:
        for dx, dy, r in [(-40, 10, 32), (0, 0, 42), (42, 12, 30), (0, 22, 34)]:
            rr = r * s
            d.ellipse([cx + dx * s - rr, cy + dy * s - rr, cx + dx * s + rr, cy + dy * s + rr], fill=(255, 255, 255, 255))
    # Hills and lawn.
    d.ellipse([-200, 470, 380, 760], fill=(118, 176, 92, 255))
    d.ellipse([200, 480, 760, 780], fill=(98, 160, 80, 255))
    d.rectangle([0, 600, W, H], fill=(132, 190, 100, 255))
    # Stripes of mown lawn.
    for i in range(0, H - 600, 40):
        d.rectangle([0, 600 + i, W, 620 + i], fill=(122, 180, 92, 255))
    # The cottage.
    d.rectangle([130, 420, 410, 640], fill=(246, 226, 196, 255), outline=(120, 80, 60, 255), width=4)
    d.polygon([(100, 430), (270, 300), (440, 430)], fill=(196, 78, 64, 255), outline=(110, 40, 36, 255))
    d.rectangle([340, 320, 372, 390], fill=(150, 90, 70, 255), outline=(90, 50, 40, 255), width=3)
    d.rectangle([240, 520, 300, 640], fill=(140, 86, 52, 255), outline=(80, 50, 30, 255), width=3)
    d.ellipse([284, 576, 294, 586], fill=(250, 210, 90, 255))
    for x in (160, 330):
        d.rectangle([x, 460, x + 56, 516], fill=(170, 214, 240, 255), outline=(110, 70, 50, 255), width=4)
        d.line([(x + 28, 460), (x + 28, 516)], fill=(110, 70, 50, 255), width=3)
        d.line([(x, 488), (x + 56, 488)], fill=(110, 70, 50, 255), width=3)
    # A path, a fence and flower beds.
    d.polygon([(240, 640), (300, 640), (360, H), (180, H)], fill=(222, 200, 160, 255))
    for x in range(0, W, 30):
        if 170 < x < 350:
            continue
        d.rectangle([x + 4, 600, x + 14, 660], fill=(255, 250, 240, 255), outline=(150, 130, 110, 255))
    d.rectangle([0, 618, 170, 626], fill=(255, 250, 240, 255))
    d.rectangle([360, 618, W, 626], fill=(255, 250, 240, 255))
    colours = [(236, 84, 110), (250, 200, 60), (170, 110, 220), (255, 140, 60), (250, 250, 250)]
    for row, y in enumerate(range(700, H, 60)):
        for i, x in enumerate(range(20 + (row % 2) * 25, W, 50)):
            if 150 < x < 390 and y < 760 + (x - 270) ** 2 // 300:
                continue
            c = colours[(i + row) % len(colours)]
            d.line([(x, y + 14), (x, y + 34)], fill=(60, 120, 50, 255), width=3)
            for dx, dy in [(-7, 0), (7, 0), (0, -7), (0, 7)]:
                d.ellipse([x + dx - 6, y + dy - 6, x + dx + 6, y + dy + 6], fill=c + (255,))
            d.ellipse([x - 4, y - 4, x + 4, y + 4], fill=(255, 230, 90, 255))
    # Trees either side.
    for x, y in [(40, 470), (500, 480)]:
        d.rectangle([x - 10, y, x + 10, y + 130], fill=(120, 80, 50, 255))
        d.ellipse([x - 60, y - 100, x + 60, y + 30], fill=(70, 140, 70, 255), outline=(50, 100, 50, 255), width=3)
    return image


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=True)
    return out.getvalue()


PICTURES = {"Home/HomeBackdrop.png": draw, "FX/SandGlass.png": draw_sandglass}


def main():
    check = "--check" in sys.argv[1:]
    failed = 0
    for name, make in PICTURES.items():
        out = SPRITES / name
        image = make()
        if not check:
            out.parent.mkdir(parents=True, exist_ok=True)
            out.write_bytes(png_bytes(image))
            continue
        if not out.exists():
            print(f"missing {out}; run {sys.argv[0]}")
            failed = 1
            continue
        committed = Image.open(out).convert("RGBA")
        if committed.size != image.size or committed.tobytes() != image.tobytes():
            print(f"{out} is stale; run {sys.argv[0]}")
            failed = 1
    return failed


if __name__ == "__main__":
    sys.exit(main())
