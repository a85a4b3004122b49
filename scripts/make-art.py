#!/usr/bin/python3
"""Renders the game's sprites and UI skin from content/Sprites/ArtTable.json
into content/Sprites/, each PNG with its sidecar. Pictures come from the
colour emoji font (fonts-noto-color-emoji), lettering from the title font
(fonts-quicksand); every colour is a name in the table's palette.

    scripts/make-art.py            write every sprite of the table
    scripts/make-art.py --check    fail when the committed art differs from
                                   what the table makes, or when a content id
                                   (item, customer, currency) has no row

A new content id needs only a row in the table, then a run of this script.
A row with "pack" is a picture of the story's packs: it is written into
content/Story/<pack>/Sprites/ instead, and every picture the story's
documents name (and the figure of every character's skeleton) needs a row.
A row's "hue" ({"shift": degrees, "band": [from, to]}) turns the colours whose
hue lies in the band, so one picture gives a look's colour variants.
"""

import argparse
import glob
import json
import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
SPRITES = os.path.join(CONTENT, "Sprites")
TABLE = os.path.join(SPRITES, "ArtTable.json")
PARTS = os.path.join(SPRITES, "FigureParts.json")  # the boned figures' parts, from scripts/figures.py
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
TITLE_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
EMOJI_STRIKE = 109  # the colour font's only bitmap size
SUPERSAMPLE = 4     # shapes are drawn this much larger, then scaled down smooth


# ---- colours and fonts -------------------------------------------------------

class Palette:
    def __init__(self, colours):
        self.colours = colours

    def __call__(self, name):
        if name not in self.colours:
            raise SystemExit(f"{TABLE}: palette has no colour '{name}'")
        text = self.colours[name].lstrip("#")
        if len(text) == 6:
            text += "FF"
        return tuple(int(text[i:i + 2], 16) for i in range(0, 8, 2))


_fonts = {}


def font(path, size):
    key = (path, size)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(path, size)
    return _fonts[key]


def emoji(text):
    """One emoji (ZWJ sequences included) cropped to its pixels."""
    canvas = Image.new("RGBA", (EMOJI_STRIKE * 3, EMOJI_STRIKE * 2), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((EMOJI_STRIKE // 2, EMOJI_STRIKE // 4), text,
                                font=font(EMOJI_FONT, EMOJI_STRIKE), embedded_color=True)
    box = canvas.getbbox()
    if box is None:
        raise SystemExit(f"{TABLE}: the emoji font has no picture for {text!r}")
    return canvas.crop(box)


def fit(picture, side):
    scale = side / max(picture.width, picture.height)
    size = (max(1, round(picture.width * scale)), max(1, round(picture.height * scale)))
    return picture.resize(size, Image.LANCZOS)


def paste_centred(target, picture, cx, cy):
    target.alpha_composite(picture, (round(cx - picture.width / 2), round(cy - picture.height / 2)))


def soft_shadow(picture, colour, blur):
    alpha = picture.getchannel("A").point(lambda a: a * colour[3] // 255)
    shadow = Image.new("RGBA", picture.size, colour[:3] + (0,))
    shadow.putalpha(alpha)
    pad = blur * 3
    padded = Image.new("RGBA", (picture.width + 2 * pad, picture.height + 2 * pad), (0, 0, 0, 0))
    padded.alpha_composite(shadow, (pad, pad))
    return padded.filter(ImageFilter.GaussianBlur(blur))


# ---- shapes, drawn large and scaled down --------------------------------------

def smooth(size, draw):
    """Calls draw(ImageDraw, scale) on a supersampled canvas; returns it at size."""
    w, h = size
    big = Image.new("RGBA", (w * SUPERSAMPLE, h * SUPERSAMPLE), (0, 0, 0, 0))
    draw(ImageDraw.Draw(big), SUPERSAMPLE)
    return big.resize((w, h), Image.LANCZOS)


def rounded(size, radius, fill, edge=None, width=0, inset=0):
    def draw(d, s):
        box = [inset * s, inset * s, (size[0] - inset) * s - 1, (size[1] - inset) * s - 1]
        d.rounded_rectangle(box, radius * s, fill=fill, outline=edge, width=round(width * s))
    return smooth(size, draw)


def ellipse(size, fill, edge=None, width=0, inset=0):
    def draw(d, s):
        box = [inset * s, inset * s, (size[0] - inset) * s - 1, (size[1] - inset) * s - 1]
        d.ellipse(box, fill=fill, outline=edge, width=round(width * s))
    return smooth(size, draw)


def vertical_shade(image, top, bottom):
    """Multiplies the image's colour by a gradient from top to bottom (0..1)."""
    shade = Image.linear_gradient("L").resize(image.size)
    lo = round(bottom * 255)
    hi = round(top * 255)
    shade = shade.point(lambda v: hi + (lo - hi) * v // 255)
    rgb = ImageChops.multiply(image.convert("RGB"), Image.merge("RGB", (shade, shade, shade)))
    out = rgb.convert("RGBA")
    out.putalpha(image.getchannel("A"))
    return out


def level_mark(tile, level, colour, palette):
    side = tile.width
    d = round(side * 0.34)
    badge = ellipse((d, d), colour, palette("white"), width=d * 0.09)
    text = str(level)
    face = font(TITLE_FONT, round(d * 0.66))
    draw = ImageDraw.Draw(badge)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=face)
    draw.text(((d - (right - left)) / 2 - left, (d - (bottom - top)) / 2 - top), text, font=face,
              fill=palette("white"))
    tile.alpha_composite(badge, (side - d - 1, side - d - 1))


# ---- sprites from emoji --------------------------------------------------------

def plate(style, side, palette):
    kind = style.get("plate", "none")
    if kind == "none":
        return Image.new("RGBA", (side, side), (0, 0, 0, 0))
    fill, edge = palette(style["fill"]), palette(style["edge"])
    width = side * 0.05
    if kind == "circle":
        shape = ellipse((side, side), fill, edge, width, inset=side * 0.04)
    elif kind == "roundSquare":
        shape = rounded((side, side), side * 0.22, fill, edge, width, inset=side * 0.04)
    else:
        raise SystemExit(f"{TABLE}: style plate '{kind}' is not one of none, circle, roundSquare")
    return vertical_shade(shape, 1.06, 0.88)


def turn_hue(image, hue):
    """The picture with the hues inside the band turned by the shift (degrees)."""
    shift = round(hue["shift"] * 256 / 360) % 256
    lo, hi = (round(v * 256 / 360) % 256 for v in hue.get("band", [0, 360]))
    h, s, v = image.convert("RGB").convert("HSV").split()
    def turned(value):
        inside = lo <= value <= hi if lo <= hi else (value >= lo or value <= hi)
        return (value + shift) % 256 if inside else value
    # Greys keep their hue: only colours with some saturation are turned.
    mask = s.point(lambda value: 255 if value > 40 else 0)
    h = Image.composite(h.point(turned), h, mask)
    out = Image.merge("HSV", (h, s, v)).convert("RGB").convert("RGBA")
    out.putalpha(image.getchannel("A"))
    return out


def picture_sprite(row, styles, palette):
    style = styles.get(row.get("style"))
    if style is None:
        raise SystemExit(f"{TABLE}: sprite '{row['id']}' has no known style")
    side = style["size"]
    tile = plate(style, side, palette)
    box = side * style.get("pictureBox", 0.85)
    layers = row["emoji"]
    if not 1 <= len(layers) <= 2:
        raise SystemExit(f"{TABLE}: sprite '{row['id']}' needs one or two emoji")
    pictures = []
    if len(layers) == 1 and "hue" in row:
        pictures.append((fit(turn_hue(emoji(layers[0]), row["hue"]), round(box)), side / 2, side / 2))
    elif len(layers) == 1:
        pictures.append((fit(emoji(layers[0]), round(box)), side / 2, side / 2))
    else:
        back = fit(emoji(layers[0]), round(box * 0.86))
        front = fit(emoji(layers[1]), round(box * 0.56))
        pictures.append((back, side * 0.44, side * 0.44))
        pictures.append((front, side * 0.68, side * 0.66))
    for picture, cx, cy in pictures:
        if style.get("shadow", True):
            shade = soft_shadow(picture, palette("shadow"), max(1, side // 48))
            paste_centred(tile, shade, cx + side * 0.015, cy + side * 0.03)
        paste_centred(tile, picture, cx, cy)
    if "level" in row:
        level_mark(tile, row["level"], palette(row.get("mark", "ink")), palette)
    sidecar = {"size": [side, side]}
    if "ppu" in style:
        sidecar["ppu"] = style["ppu"]
    return tile, sidecar


# ---- shapes for the board and the UI skin -------------------------------------

def shape_sprite(row, palette):
    draw = row["draw"]
    side = row["size"]
    size = (row.get("width", side), side)  # pieces are square unless the row gives a width
    colour = lambda key: palette(row[key])
    sidecar = {"size": list(size)}
    if "ppu" in row:
        sidecar["ppu"] = row["ppu"]
    if draw == "tile":
        image = vertical_shade(rounded(size, side * 0.16, colour("fill"), colour("edge"), side * 0.03,
                                       inset=side * 0.03), 1.04, 0.94)
    elif draw == "frame":
        image = rounded(size, side * 0.2, None, colour("edge"), side * 0.09, inset=side * 0.03)
        if row.get("sliced"):  # a halo around a piece of any size
            sidecar["border"] = [side // 3] * 4
    elif draw == "ring":
        image = ellipse(size, None, colour("edge"), side * row.get("stroke", 0.08), inset=side * 0.05)
    elif draw == "bubble":
        fill = colour("fill")[:3] + (110,)
        image = ellipse(size, fill, colour("edge"), side * 0.04, inset=side * 0.03)
        shine = ellipse((round(side * 0.28), round(side * 0.18)), (255, 255, 255, 190))
        image.alpha_composite(shine, (round(side * 0.2), round(side * 0.14)))
    elif draw == "wrapping":
        fill = colour("fill")[:3] + (120,)
        image = rounded(size, side * 0.18, fill, colour("edge"), side * 0.03, inset=side * 0.04)
        ribbon = Image.new("RGBA", size, (0, 0, 0, 0))
        d = ImageDraw.Draw(ribbon)
        band = side * 0.1
        d.rectangle([side / 2 - band / 2, side * 0.05, side / 2 + band / 2, side * 0.95], fill=(232, 80, 120, 200))
        d.rectangle([side * 0.05, side / 2 - band / 2, side * 0.95, side / 2 + band / 2], fill=(232, 80, 120, 200))
        image.alpha_composite(ribbon)
        bow = fit(emoji("🎀"), round(side * 0.42))
        paste_centred(image, bow, side / 2, side / 2)
    elif draw == "number":
        image = ellipse(size, colour("fill"), colour("edge"), side * 0.07, inset=side * 0.04)
        face = font(TITLE_FONT, round(side * 0.6))
        d = ImageDraw.Draw(image)
        left, top, right, bottom = d.textbbox((0, 0), row["text"], font=face)
        d.text(((side - (right - left)) / 2 - left, (side - (bottom - top)) / 2 - top), row["text"],
               font=face, fill=palette("ink"))
    elif draw in ("panel", "card"):
        radius = row["radius"]
        body = rounded(size, radius, colour("fill"), colour("edge"), 3, inset=2)
        shadow = rounded(size, radius, palette("shadow"), inset=2)
        image = Image.new("RGBA", size, (0, 0, 0, 0))
        image.alpha_composite(shadow, (0, 2))
        image.alpha_composite(body)
        border = radius + 4
        sidecar["border"] = [border, border, border, border]
    elif draw == "button":
        radius = row["radius"]
        lip = rounded(size, radius, colour("edge"), inset=2)
        face = vertical_shade(rounded((side, side - 6), radius, colour("fill"), inset=2), 1.0, 0.86)
        shine = rounded((side - 20, side // 3), radius // 2, (255, 255, 255, 70))
        image = Image.new("RGBA", size, (0, 0, 0, 0))
        image.alpha_composite(lip)
        image.alpha_composite(face)
        image.alpha_composite(shine, (10, 6))
        border = radius + 4
        sidecar["border"] = [border, border + 4, border, border]
    elif draw == "pill":
        # Round ends with a straight middle, so a 9-slice stretch keeps them round.
        image = vertical_shade(rounded(size, side / 2 - 3, colour("fill"), colour("edge"), 2, inset=1), 1.0, 0.9)
        border = side // 2 - 2  # a few rows and columns of middle, so a stretch leaves no gap
        sidecar["border"] = [border, border, border, border]
    elif draw == "barFill":
        image = rounded(size, side / 2 - 4, colour("fill"), inset=2)
        shine = rounded((size[0] - 12, side // 3), side // 6, colour("edge"))
        image.alpha_composite(shine, (6, 5))
        border = side // 2 - 2
        sidecar["border"] = [border, border, border, border]
    elif draw == "badge":
        image = vertical_shade(ellipse(size, colour("fill"), colour("edge"), 2, inset=1), 1.0, 0.88)
    elif draw in ("wall", "planks", "hedge", "pedestal"):
        image = scenery(draw, row, size, colour)
    elif draw in ("sparkle", "star", "dot", "glow"):
        image = particle_shape(draw, size)
    else:
        raise SystemExit(f"{TABLE}: shape '{row['id']}' has an unknown draw '{draw}'")
    return image, sidecar


# ---- the story's scenery -------------------------------------------------------

def particle_shape(draw, size):
    """White shapes for particles and glows; the effect's colour tints them."""
    w, h = size
    cx, cy = w / 2, h / 2
    if draw == "glow":  # a round glow, brightest in the middle, fading to nothing at the rim
        image = Image.new("RGBA", size, (255, 255, 255, 0))
        alpha = Image.new("L", size, 0)
        for y in range(h):
            for x in range(w):
                r = math.hypot((x + 0.5 - cx) / cx, (y + 0.5 - cy) / cy)
                alpha.putpixel((x, y), round(255 * max(0.0, 1.0 - r) ** 1.8))
        image.putalpha(alpha)
        return image
    if draw == "dot":  # a soft round dot
        image = ellipse(size, (255, 255, 255, 255), inset=w * 0.12)
        return image.filter(ImageFilter.GaussianBlur(w * 0.04))

    def polygon(points, inner, outer, turn):
        def shape(d, k):
            pts = []
            for i in range(points * 2):
                a = turn + math.pi * i / points
                r = outer if i % 2 == 0 else inner
                pts.append(((cx + math.cos(a) * r * w / 2) * k, (cy - math.sin(a) * r * h / 2) * k))
            d.polygon(pts, fill=(255, 255, 255, 255))
        return smooth(size, shape)

    if draw == "star":  # five points
        return polygon(5, 0.42, 0.96, math.pi / 2)
    # a sparkle: four long tapered rays round a bright core, with a soft halo
    rays = polygon(4, 0.16, 0.98, math.pi / 2)
    halo = ellipse(size, (255, 255, 255, 110), inset=w * 0.3).filter(ImageFilter.GaussianBlur(w * 0.06))
    halo.alpha_composite(rays)
    return halo


def scenery(draw, row, size, colour):
    """A room's wall (plain, striped or dotted, with a skirting board), a floor
    of planks, a garden hedge under the sky, or the soft shadow a figure stands on."""
    w, h = size
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    if draw == "wall":
        d.rectangle([0, 0, w - 1, h - 1], fill=colour("fill"))
        pattern = row.get("pattern", "plain")
        if pattern == "stripes":
            for x in range(0, w, 28):
                d.rectangle([x, 0, x + 11, h - 1], fill=colour("edge"))
        elif pattern == "dots":
            for y in range(14, h - 20, 26):
                for x in range(14 + (y // 26 % 2) * 13, w, 26):
                    d.ellipse([x - 4, y - 4, x + 4, y + 4], fill=colour("edge"))
        if row.get("skirting", True):  # a backdrop that fills a whole screen has none
            d.rectangle([0, h - 14, w - 1, h - 1], fill=colour("edge") if pattern == "plain" else (255, 255, 255, 255))
            d.line([0, h - 15, w - 1, h - 15], fill=(0, 0, 0, 40), width=2)
        return vertical_shade(image, 1.0, 0.9)
    if draw == "planks":
        d.rectangle([0, 0, w - 1, h - 1], fill=colour("fill"))
        for y in range(0, h, 18):
            d.line([0, y, w - 1, y], fill=colour("edge"), width=2)
            offset = 70 if (y // 18) % 2 else 0
            for x in range(offset, w, 140):
                d.line([x, y, x, y + 18], fill=colour("edge"), width=2)
        return vertical_shade(image, 0.92, 1.05)
    if draw == "hedge":
        d.rectangle([0, 0, w - 1, h - 1], fill=colour("sky"))
        top = h * 0.38
        d.rectangle([0, top, w - 1, h - 1], fill=colour("fill"))
        for x in range(-10, w + 20, 34):
            d.ellipse([x, top - 22, x + 44, top + 22], fill=colour("fill"))
        for x in range(6, w, 23):
            for y in range(round(top) + 10, h - 6, 21):
                d.ellipse([x, y, x + 9, y + 7], fill=colour("edge"))
        return image
    # pedestal
    d.ellipse([w * 0.06, h * 0.2, w * 0.94, h * 0.9], fill=colour("fill"))
    return image.filter(ImageFilter.GaussianBlur(3))


# ---- the parts of the boned figures ---------------------------------------------

PART_SCALE = 3  # pixels per skeleton unit: sharp at the largest size a figure is drawn


def part_sprite(row, palette):
    """One part of a boned figure, drawn to the size its bone places it at
    ("units": [width, height] in skeleton units), so neighbouring parts meet
    at their pivots: the top of a limb is its joint, a head's bottom its neck."""
    w, h = (round(v * PART_SCALE) for v in row["units"])
    fill = palette(row["fill"]) if "fill" in row else None
    edge = palette(row["edge"]) if "edge" in row else None
    kind = row["part"]
    if kind == "shadow":
        image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(image).ellipse([w * 0.04, h * 0.15, w * 0.96, h * 0.85], fill=fill)
        return image.filter(ImageFilter.GaussianBlur(3)), {"size": [w, h]}
    if kind in ("hatEmoji", "propEmoji"):
        image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        picture = fit(emoji(row["emoji"]), min(w, h) if kind == "propEmoji" else w)
        paste_centred(image, picture, w / 2, h - picture.height / 2 if kind == "hatEmoji" else h / 2)
        return image, {"size": [w, h]}

    def draw(d, s):
        line = round(1.6 * PART_SCALE * s)
        W, H = w * s, h * s

        def box(x0, y0, x1, y1):  # fractions of the part
            return [x0 * W, y0 * H, x1 * W - 1, y1 * H - 1]
        if kind == "head":
            d.ellipse(box(0.02, 0.02, 0.98, 0.98), fill=fill, outline=edge, width=line)
            ink = palette("ink")
            for cx in (0.32, 0.68):
                d.ellipse(box(cx - 0.07, 0.44, cx + 0.07, 0.60), fill=ink)
                d.ellipse(box(cx - 0.035, 0.46, cx + 0.005, 0.51), fill=(255, 255, 255, 230))
            blush = palette("blush")
            d.ellipse(box(0.14, 0.62, 0.30, 0.72), fill=blush)
            d.ellipse(box(0.70, 0.62, 0.86, 0.72), fill=blush)
            d.ellipse(box(0.46, 0.6, 0.54, 0.68), fill=edge)
        elif kind == "mouth":
            d.ellipse(box(0.05, 0.05, 0.95, 0.95), fill=fill)
            d.ellipse(box(0.3, 0.45, 0.7, 0.95), fill=palette("blush"))
        elif kind.startswith("hair"):
            # A cap over the crown with a fringe, leaving the face open below it.
            top = 0.14 if kind == "hairBun" else 0.0
            if kind == "hairBun":
                d.ellipse(box(0.3, 0.0, 0.7, 0.3), fill=fill, outline=edge, width=line)
            if kind == "hairLong":
                d.rounded_rectangle(box(0.02, 0.3, 0.24, 0.98), 8 * s, fill=fill, outline=edge, width=line)
                d.rounded_rectangle(box(0.76, 0.3, 0.98, 0.98), 8 * s, fill=fill, outline=edge, width=line)
            d.chord(box(0.04, top, 0.96, 0.94 - top), 180, 360, fill=fill, outline=edge, width=line)
            d.pieslice(box(0.04, top + 0.2, 0.3, 0.7), 90, 270, fill=fill)
            d.pieslice(box(0.7, top + 0.2, 0.96, 0.7), 270, 450, fill=fill)
            if kind == "hairCurly":
                for cx in (0.12, 0.3, 0.5, 0.7, 0.88):
                    d.ellipse(box(cx - 0.13, top + 0.05 + abs(cx - 0.5) * 0.5, cx + 0.13, top + 0.33 + abs(cx - 0.5) * 0.5),
                              fill=fill, outline=edge, width=line)
        elif kind in ("tee", "blouse", "apron"):
            d.rounded_rectangle(box(0.04, 0.02, 0.96, 0.98), 14 * s, fill=fill, outline=edge, width=line)
            d.chord(box(0.34, -0.1, 0.66, 0.16), 0, 180, fill=palette("skin"))
            if kind == "blouse":
                d.polygon([(0.3 * W, 0.02 * H), (0.5 * W, 0.22 * H), (0.7 * W, 0.02 * H)], fill=palette("white"))
                for y in (0.36, 0.56, 0.76):
                    d.ellipse(box(0.47, y, 0.53, y + 0.05), fill=edge)
            if kind == "apron":
                d.rounded_rectangle(box(0.22, 0.3, 0.78, 1.0), 8 * s, fill=palette("white"), outline=palette("panelEdge"), width=line)
                d.rounded_rectangle(box(0.35, 0.55, 0.65, 0.75), 4 * s, outline=palette("panelEdge"), width=line)
        elif kind == "dress":
            d.polygon([(0.24 * W, 0.02 * H), (0.76 * W, 0.02 * H), (0.98 * W, 0.96 * H), (0.02 * W, 0.96 * H)],
                      fill=fill, outline=edge, width=line)
            d.rounded_rectangle(box(0.22, 0.02, 0.78, 0.4), 10 * s, fill=fill, outline=edge, width=line)
            d.chord(box(0.36, -0.08, 0.64, 0.1), 0, 180, fill=palette("skin"))
            d.rectangle(box(0.24, 0.36, 0.76, 0.42), fill=edge)
            for x in (0.2, 0.4, 0.6, 0.8):
                d.ellipse(box(x - 0.03, 0.7, x + 0.03, 0.74), fill=palette("white")[:3] + (150,))
        elif kind in ("arm", "forearm", "leg"):
            radius = W / 2
            bottom = 0.84 if kind == "forearm" else 1.0
            d.rounded_rectangle(box(0.0, 0.0, 1.0, bottom), radius, fill=fill, outline=edge, width=line)
            if kind == "forearm":
                d.ellipse([0, H - W * 1.1, W - 1, H - 1], fill=palette("skin"), outline=palette("skinEdge"), width=line)
            if "band" in row:  # a sleeve or a hem at the joint
                d.rounded_rectangle(box(0.0, 0.0, 1.0, row["band"]), radius, fill=palette(row["bandFill"]),
                                    outline=palette(row["bandEdge"]), width=line)
        elif kind in ("shoe", "sneaker", "sandal"):
            d.rounded_rectangle(box(0.02, 0.1, 0.98, 0.92), H * 0.4, fill=fill, outline=edge, width=line)
            if kind == "sneaker":
                d.rectangle(box(0.05, 0.7, 0.95, 0.9), fill=palette("white"))
                d.line([0.3 * W, 0.35 * H, 0.6 * W, 0.35 * H], fill=edge, width=line)
            if kind == "sandal":
                d.rectangle(box(0.02, 0.0, 0.98, 0.6), fill=(0, 0, 0, 0))
                d.rounded_rectangle(box(0.02, 0.62, 0.98, 0.95), H * 0.2, fill=fill, outline=edge, width=line)
                d.line([0.4 * W, 0.62 * H, 0.55 * W, 0.1 * H], fill=edge, width=line * 2)
        else:
            raise SystemExit(f"{TABLE}: part '{row['id']}' has an unknown part '{kind}'")
    return vertical_shade(smooth((w, h), draw), 1.04, 0.9), {"size": [w, h]}


def figure_portrait(row, styles, palette, parts):
    """A speaker's portrait drawn from the figure itself: its setup look (or
    the row's skin), head and shoulders on the style's plate, clipped round."""
    import math
    style = styles[row["style"]]
    side = row.get("size", style["size"])  # large portraits are drawn at their shown size
    tile = plate(style, side, palette)
    with open(os.path.join(CONTENT, row["figure"]), encoding="utf-8") as f:
        data = json.load(f)
    worn = {slot["name"]: slot.get("attachment") for slot in data["slots"]}
    placed = {slot: dict(names) for slot, names in data["skins"][0]["attachments"].items()}
    for skin in data.get("skins", []):
        if skin["name"] == row.get("skin"):  # a skin redraws the setup attachments it names
            for slot, names in skin["attachments"].items():
                placed.setdefault(slot, {}).update(names)
    world = {}
    for bone in data["bones"]:
        c, s_ = math.cos(math.radians(bone.get("rotation", 0))), math.sin(math.radians(bone.get("rotation", 0)))
        local = (c, -s_, s_, c, bone.get("x", 0), bone.get("y", 0))
        if "parent" in bone:
            a, b, c2, d, x, y = world[bone["parent"]]
            A, B, C, D, X, Y = local
            local = (a * A + b * C, a * B + b * D, c2 * A + d * C, c2 * B + d * D, a * X + b * Y + x, c2 * X + d * Y + y)
        world[bone["name"]] = local
    bone_of = {slot["name"]: slot["bone"] for slot in data["slots"]}
    head = placed["head"][worn["head"]]
    hx, hy = world[bone_of["head"]][4] + head["x"], world[bone_of["head"]][5] + head["y"]
    box = side * style.get("pictureBox", 0.85)
    scale = box / (head["height"] * 1.45)
    figure = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    for slot in data["slots"]:
        name = worn.get(slot["name"])
        if not name or name not in placed.get(slot["name"], {}):
            continue
        region = placed[slot["name"]][name]
        a, b, c, d, x, y = world[slot["bone"]]
        cx, cy = a * region["x"] + b * region["y"] + x, c * region["x"] + d * region["y"] + y
        picture = parts[region.get("picture", "Rig/" + name)][0]
        w, h = max(1, round(region["width"] * scale)), max(1, round(region["height"] * scale))
        picture = picture.resize((w, h), Image.LANCZOS)
        paste_centred(figure, picture, side / 2 + (cx - hx) * scale, side * 0.46 - (cy - hy) * scale)
    inset = side * 0.09
    mask = ellipse((side, side), (255, 255, 255, 255), inset=inset).getchannel("A")
    clipped = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    clipped.paste(figure, (0, 0), ImageChops.multiply(mask, figure.getchannel("A")))
    tile.alpha_composite(clipped)
    return tile, {"size": [side, side]}


# ---- the table, the content ids, writing and checking -------------------------

def content_ids():
    """Sprite names the default content shows: items, customers, currencies."""
    ids = set()
    for path in glob.glob(os.path.join(CONTENT, "Items", "*.json")):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for category in data.get("categoryDataSOs", []):
            for item in category.get("items", []):
                ids.add("Items/" + item["itemId"])
    with open(os.path.join(CONTENT, "Orders", "AllLevelDataSO.json"), encoding="utf-8") as f:
        levels = json.load(f)["levels"]
    for level in levels:
        for order in level["orders"]:
            ids.add("Rig/" + order["customerId"]["stringId"])
    for name in ("CurrencyDataHandlerIds", "EnergyDataHandlerIds"):
        with open(os.path.join(CONTENT, "Reward", name + ".json"), encoding="utf-8") as f:
            for entry in json.load(f)["rewardIds"]:
                ids.add(entry["stringId"])
    return ids | story_ids() | figure_ids()


def figure_ids():
    """The pictures every boned figure's skins place on its bones."""
    ids = set()
    for path in glob.glob(os.path.join(CONTENT, "**", "*.json"), recursive=True):
        with open(path, encoding="utf-8") as f:
            try:
                data = json.load(f)
            except ValueError:
                continue
        if not isinstance(data, dict) or "bones" not in data:
            continue
        for skin in data.get("skins", []):
            for names in skin.get("attachments", {}).values():
                if isinstance(names, dict):
                    ids.update(region.get("picture", "Rig/" + name) for name, region in names.items())
    return ids


STORY_SPRITE_FIELDS = ("sprite", "targetChoiceSprite", "taskProgressionViewSprite", "taskControlSprite",
                       "characterSprite", "scenarioIncompletionSprite", "scenarioCompletionSprite",
                       "dialogueImageSprite")


def story_ids():
    """Pictures the story's documents name, with the figure of each skeleton ("Rig/<document>")."""
    ids = set()

    def walk(value):
        if isinstance(value, dict):
            for key, inner in value.items():
                if key in STORY_SPRITE_FIELDS and isinstance(inner, str):
                    ids.add(inner)
                elif key == "skeleton" and isinstance(inner, str):
                    ids.add("Rig/" + inner)
                else:
                    walk(inner)
        elif isinstance(value, list):
            for inner in value:
                walk(inner)

    for path in glob.glob(os.path.join(CONTENT, "Story", "*", "*.json")):
        with open(path, encoding="utf-8") as f:
            walk(json.load(f))
    return ids


def render_all(table):
    palette = Palette(table["palette"])
    out = {}
    for row in table["sprites"]:
        if "figure" not in row:
            out[row["id"]] = picture_sprite(row, table["styles"], palette)
    for row in table.get("parts", []):
        if row["id"] in out:
            raise SystemExit(f"{TABLE}: '{row['id']}' has two rows")
        out[row["id"]] = part_sprite(row, palette)
    for row in table["sprites"]:
        if "figure" in row:
            out[row["id"]] = figure_portrait(row, table["styles"], palette, out)
    for row in table["shapes"]:
        if row["id"] in out:
            raise SystemExit(f"{TABLE}: '{row['id']}' has two rows")
        out[row["id"]] = shape_sprite(row, palette)
    return out


def files_of(sprite_id, pack=None):
    folder = SPRITES if pack is None else os.path.join(CONTENT, "Story", pack, "Sprites")
    base = os.path.join(folder, *sprite_id.split("/"))
    return base + ".png", base + ".json"


def sidecar_text(sidecar):
    return json.dumps(sidecar) + "\n"


def differs(made, path):
    """True when the committed PNG is missing or not the same picture (a few
    levels of rounding between Pillow builds are allowed)."""
    if not os.path.exists(path):
        return True
    with Image.open(path) as stored:
        stored = stored.convert("RGBA")
    if stored.size != made.size:
        return True
    diff = ImageChops.difference(stored, made)
    worst = max(high for _, high in diff.getextrema())
    mean = sum(diff.convert("L").getdata()) / (made.width * made.height)
    return worst > 48 or mean > 1.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare, write nothing")
    args = parser.parse_args()
    with open(TABLE, encoding="utf-8") as f:
        table = json.load(f)
    with open(PARTS, encoding="utf-8") as f:
        parts = json.load(f)
    table["palette"] = table["palette"] | parts["palette"]
    table["parts"] = parts["parts"]
    made = render_all(table)
    packs = {row["id"]: row.get("pack") for row in table["sprites"] + table["shapes"] + table.get("parts", [])}
    problems = [f"content id '{name}' has no row in {os.path.relpath(TABLE, ROOT)}"
                for name in sorted(content_ids() - set(made))]
    for sprite_id, (image, sidecar) in sorted(made.items()):
        png, side = files_of(sprite_id, packs[sprite_id])
        if args.check:
            if differs(image, png):
                problems.append(f"{os.path.relpath(png, ROOT)} is not what the table makes")
            if not os.path.exists(side) or open(side, encoding="utf-8").read() != sidecar_text(sidecar):
                problems.append(f"{os.path.relpath(side, ROOT)} is not what the table makes")
            continue
        os.makedirs(os.path.dirname(png), exist_ok=True)
        image.save(png, optimize=True)
        with open(side, "w", encoding="utf-8") as f:
            f.write(sidecar_text(sidecar))
    if args.check:
        for problem in problems:
            print("make-art:", problem, file=sys.stderr)
        if problems:
            print("make-art: run scripts/make-art.py and commit content/Sprites", file=sys.stderr)
            return 1
        print(f"make-art: {len(made)} sprites match the table")
        return 0
    for problem in problems:
        print("make-art:", problem, file=sys.stderr)
    print(f"make-art: wrote {len(made)} sprites")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
