#!/usr/bin/python3
"""The boned figures' skeletons, written from one description so that every
part the art script draws sits on its bone at the size it was drawn for.

    scripts/figures.py           write the figures' skeleton files and the
                                 parts table content/Sprites/FigureParts.json
    scripts/figures.py --check   fail when a committed file differs

Then run scripts/make-art.py (the parts' pictures) and scripts/make-packs
(the story figures live in the story packs).
"""

import argparse
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
PARTS = os.path.join(CONTENT, "Sprites", "FigureParts.json")

# The figures' colours, beside the emoji art's own (skin tones as the emoji font draws them).
PALETTE = {
    "skin": "#FBD7B0", "skinEdge": "#E2A87C", "skinTan": "#E0AC7E", "skinTanEdge": "#B97D52",
    "skinDeep": "#A86F48", "skinDeepEdge": "#7A4B2C", "blush": "#F49A9A90", "mouth": "#A33A3A",
    "hairBrown": "#7A4A2A", "hairBrownEdge": "#5A341C", "hairRed": "#D5602F", "hairRedEdge": "#A8431C",
    "hairBlonde": "#F4C95D", "hairBlondeEdge": "#C99A34", "hairBlack": "#3A2C26", "hairBlackEdge": "#211812",
    "hairGrey": "#C9C4C0", "hairGreyEdge": "#9A948F",
    "clothGrey": "#B9C3CC", "clothGreyEdge": "#8995A1", "clothPink": "#F48FB1", "clothPinkEdge": "#C9607F",
    "clothYellow": "#FFD54F", "clothYellowEdge": "#D9A925", "clothBlue": "#64A8E8", "clothBlueEdge": "#3C7BBA",
    "clothGreen": "#7CC46A", "clothGreenEdge": "#4E9440", "clothWhite": "#FAFAF5", "clothWhiteEdge": "#C9C5BB",
    "clothLilac": "#B99AE0", "clothLilacEdge": "#8C6BB8", "clothNavy": "#44557A", "clothNavyEdge": "#2C3A58",
    "clothBrown": "#8D6244", "clothBrownEdge": "#634129",
}

# ---- the body: bones (skeleton units, y up, feet on the root) -----------------

BONES = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 78},
    {"name": "torso", "parent": "hip", "length": 64},
    {"name": "head", "parent": "torso", "y": 62, "length": 80},
    {"name": "jaw", "parent": "head", "y": 19},
    {"name": "armL", "parent": "torso", "x": -30, "y": 56, "rotation": -4, "length": 30},
    {"name": "forearmL", "parent": "armL", "y": -30, "length": 32},
    {"name": "armR", "parent": "torso", "x": 30, "y": 56, "rotation": 4, "length": 30},
    {"name": "forearmR", "parent": "armR", "y": -30, "length": 32},
    {"name": "legL", "parent": "hip", "x": -11, "y": 2, "length": 76},
    {"name": "footL", "parent": "legL", "y": -76},
    {"name": "legR", "parent": "hip", "x": 11, "y": 2, "length": 76},
    {"name": "footR", "parent": "legR", "y": -76},
]

# slot -> bone, back to front
SLOTS = [("shadow", "root"), ("armR", "armR"), ("forearmR", "forearmR"), ("armL", "armL"),
         ("forearmL", "forearmL"), ("legL", "legL"), ("legR", "legR"), ("shoeL", "footL"),
         ("shoeR", "footR"), ("outfit", "torso"), ("head", "head"), ("mouth", "jaw"), ("hair", "head"),
         ("hat", "head")]

# Where each kind of part sits on its bone: centre (x, y) and size, units.
PLACES = {
    "shadow": (0, 0, 110, 26), "arm": (0, -15, 16, 34), "forearm": (0, -16, 15, 38),
    "leg": (0, -38, 21, 80), "shoe": (3, -3, 30, 14), "tee": (0, 31, 64, 68), "blouse": (0, 31, 64, 68),
    "apron": (0, 31, 64, 68), "dress": (0, 15, 80, 100), "head": (0, 36, 76, 80), "mouth": (0, 0, 15, 6),
    "hair": (0, 40, 98, 90), "hat": (0, 78, 86, 48),
}

SKIN_TONES = {"light": ("skin", "skinEdge"), "tan": ("skinTan", "skinTanEdge"), "deep": ("skinDeep", "skinDeepEdge")}

# ---- the clips: bone keys ------------------------------------------------------


def walk(seconds, start_x=0.0, end_x=0.0):
    steps = 4
    swing = [[round(seconds * i / steps, 3), 22 if i % 2 else -22] for i in range(steps + 1)]
    swing[-1][1] = 0
    other = [[t, -a] for t, a in swing]
    bob = [[round(seconds * i / (2 * steps), 3), 0, 3 if i % 2 else 0] for i in range(2 * steps + 1)]
    return {
        "root": {"translate": [[0, start_x, 0], [seconds, end_x, 0]]},
        "hip": {"translate": bob},
        "legL": {"rotate": swing}, "legR": {"rotate": other},
        "armL": {"rotate": other}, "armR": {"rotate": swing},
    }


def idle(seconds=2.0):
    half = seconds / 2
    return {
        "torso": {"scale": [[0, 1, 1], [half, 1.02, 1.035], [seconds, 1, 1]]},
        "head": {"rotate": [[0, 0], [half, 2.5], [seconds, 0]], "translate": [[0, 0, 0], [half, 0, 1.5], [seconds, 0, 0]]},
        "armL": {"rotate": [[0, 0], [half, -4], [seconds, 0]]},
        "armR": {"rotate": [[0, 0], [half, 4], [seconds, 0]]},
    }


def cheer(seconds, jumps=2, height=22):
    hop = [[0, 0, 0]]
    for i in range(jumps):
        t0 = seconds * i / jumps
        hop += [[round(t0 + seconds / jumps / 2, 3), 0, height / (i + 1)], [round(t0 + seconds / jumps, 3), 0, 0]]
    up = seconds * 0.2
    return {
        "root": {"translate": hop},
        "armL": {"rotate": [[0, 0], [up, -150], [seconds - up, -150], [seconds, 0]]},
        "armR": {"rotate": [[0, 0], [up, 150], [seconds - up, 150], [seconds, 0]]},
        "forearmL": {"rotate": [[0, 0], [up, 20], [seconds - up, 20], [seconds, 0]]},
        "forearmR": {"rotate": [[0, 0], [up, -20], [seconds - up, -20], [seconds, 0]]},
        "jaw": {"scale": [[0, 1, 1], [up, 1.2, 3], [seconds - up, 1.2, 3], [seconds, 1, 1]]},
        "head": {"rotate": [[0, 0], [seconds / 2, 6], [seconds, 0]]},
    }


def sad(seconds, settle=0.0):
    return {
        "head": {"rotate": [[0, 0], [settle, -10], [seconds, -12]], "translate": [[0, 0, 0], [settle, 0, -3], [seconds, 0, -3]]},
        "torso": {"scale": [[0, 1, 1], [settle, 1, 0.97], [seconds, 1, 0.97]]},
        "armL": {"rotate": [[0, 0], [settle, 6], [seconds, 6]]},
        "armR": {"rotate": [[0, 0], [settle, -6], [seconds, -6]]},
    }


def talk(seconds=0.6):
    return {
        "jaw": {"scale": [[0, 1, 1], [seconds * 0.25, 1, 3.2], [seconds * 0.5, 1, 1.2], [seconds * 0.75, 1, 2.6], [seconds, 1, 1]]},
        "head": {"rotate": [[0, 0], [seconds / 2, -2], [seconds, 0]]},
    }


def wave(seconds):
    return {"armR": {"rotate": [[0, 0], [seconds * 0.2, 150], [seconds * 0.8, 150], [seconds, 0]]},
            "forearmR": {"rotate": [[0, 0], [seconds * 0.2, 20], [seconds * 0.4, -25], [seconds * 0.6, 20],
                                    [seconds * 0.8, -25], [seconds, 0]]},
            "head": {"rotate": [[0, 0], [seconds / 2, -5], [seconds, 0]]}}


CLIPS = {
    "Idle_Normal": idle,
    "Idle_Sad": lambda t: sad(t, 0.0),
    "Idle_Happy": lambda t: cheer(t, 2, 6) | {"armL": {"rotate": [[0, -20], [t / 2, -30], [t, -20]]},
                                              "armR": {"rotate": [[0, 20], [t / 2, 30], [t, 20]]}},
    "Talk": talk,
    "Happy": cheer,
    "Wave": wave,
    "Twirl": lambda t: {"root": {"scale": [[0, 1, 1], [t / 2, -1, 1], [t, 1, 1]],
                                 "translate": [[0, 0, 0], [t / 2, 0, 10], [t, 0, 0]]},
                        "armL": {"rotate": [[0, 0], [0.27 * t, -70], [0.73 * t, -70], [t, 0]]},
                        "armR": {"rotate": [[0, 0], [0.27 * t, 70], [0.73 * t, 70], [t, 0]]}},
    "Look_Mirror": lambda t: {"head": {"rotate": [[0, 0], [0.3 * t, 9], [0.7 * t, 9], [t, 0]]},
                              "armR": {"rotate": [[0, 0], [0.3 * t, 125], [0.7 * t, 125], [t, 0]]},
                              "forearmR": {"rotate": [[0, 0], [0.3 * t, 70], [0.7 * t, 70], [t, 0]]}},
    "Reveal_Sad": lambda t: sad(t, 0.5),
    "Reveal_Happy": lambda t: cheer(t, 3),
    "Reveal_Walk_In": lambda t: walk(t, -90.0, 0.0),
}


def clips(*named):
    """The named clips, each with the length the story's timing was written for."""
    return [(name, seconds, CLIPS[name](seconds)) for name, seconds in named]


STORY = (("Idle_Normal", 2.0), ("Idle_Sad", 2.0), ("Happy", 1.2), ("Reveal_Sad", 1.6), ("Reveal_Happy", 2.0),
         ("Reveal_Walk_In", 1.4), ("Talk", 0.6))
SPEAKER = (("Idle_Normal", 2.0), ("Idle_Happy", 1.2), ("Idle_Sad", 2.4), ("Talk", 0.6))


def customer_clips():
    return [
        ("In", 0.5, walk(0.5, -200.0, 0.0)),
        ("Idle", 2.0, idle()),
        ("Completed", 1.0, cheer(1.0, 2, 16)),
        ("Out", 0.5, walk(0.5, 0.0, 200.0)),
    ]


# ---- who wears what ------------------------------------------------------------
# A look: slot -> part id (the attachment's name; its picture is Rig/Parts/<id>).

def body(tone, legs=None):
    return {"shadow": "shadow", "armL": f"arm_{tone}", "armR": f"arm_{tone}", "forearmL": f"forearm_{tone}",
            "forearmR": f"forearm_{tone}", "legL": legs or f"leg_{tone}", "legR": legs or f"leg_{tone}",
            "head": f"head_{tone}", "mouth": "mouth"}


def shoes(part):
    return {"shoeL": part, "shoeR": part}


FIGURES = {
    # file: (setup look, {skin: look}, extra attachments per slot, clips)
    "Story/scenario1_world/char1_skeleton.json": {
        "setup": body("light") | shoes("shoe_brown") | {"outfit": "tee_grey", "hair": "hair_short_brown"},
        "extra": {"hair": ["hair_long_brown", "hair_long_red", "hair_bun_blonde"],
                  "outfit": ["tee_pink", "dress_yellow", "dress_blue"], "shoeL": ["sneaker_pink"],
                  "shoeR": ["sneaker_pink"]},
        "clips": clips(*STORY, ("Twirl", 1.5), ("Look_Mirror", 1.0)),
    },
    "Story/scenario1_world/Mira.json": {
        "setup": body("light") | shoes("sneaker_pink") | {"outfit": "dress_blue", "hair": "hair_long_brown"},
        "clips": clips(("Happy", 1.2), ("Idle_Normal", 2.0), ("Twirl", 1.5), ("Look_Mirror", 1.0), ("Talk", 0.6)),
    },
    "Story/scenario2_world/char2_skeleton.json": {
        "setup": body("tan", "leg_navy") | shoes("shoe_brown") | {"outfit": "tee_grey", "hair": "hair_short_black"},
        "extra": {"hair": ["hair_curly_black"], "hat": ["hat_straw", "hat_cap", "hat_crown"],
                  "outfit": ["blouse_white", "apron_green", "dress_green"], "shoeL": ["sandal_brown"],
                  "shoeR": ["sandal_brown"]},
        "clips": clips(*STORY, ("Wave", 1.0)),
    },
    "Story/scenario2_world/Finn.json": {
        "setup": body("tan", "leg_navy") | shoes("shoe_brown") | {"outfit": "apron_green", "hair": "hair_curly_black"},
        "clips": clips(*SPEAKER),
    },
    "DialogueSystem/SpeakerFigure.json": {
        "setup": body("light") | shoes("shoe_brown") | {"outfit": "blouse_lilac", "hair": "hair_bun_grey"},
        "skins": {"Nana": {}},
        "clips": clips(*SPEAKER),
    },
    "Orders/CustomerFigure.json": {
        "setup": body("light", "leg_navy") | shoes("shoe_brown") | {"outfit": "tee_grey", "hair": "hair_short_brown"},
        "skins": {
            "Baker": {"hair": "hair_bun_brown", "outfit": "apron_white"},
            "Gardener": body("tan", "leg_green") | {"hair": "hair_short_black", "outfit": "tee_green", "hat": "hat_straw"},
            "Painter": body("deep") | {"hair": "hair_curly_black", "outfit": "blouse_white"},
            "Fisher": body("light", "leg_navy") | {"hair": "hair_short_red", "outfit": "tee_blue", "hat": "hat_cap"},
            "Tailor": body("light") | {"hair": "hair_long_red", "outfit": "dress_blue", "shoeL": "sneaker_pink", "shoeR": "sneaker_pink"},
            "Miller": body("light", "leg_brown") | {"hair": "hair_short_grey", "outfit": "apron_white"},
            "Grocer": body("tan") | {"hair": "hair_bun_grey", "outfit": "apron_green"},
            "Postman": body("light", "leg_navy") | {"hair": "hair_long_blonde", "outfit": "tee_blue", "hat": "hat_cap"},
        },
        "clips": customer_clips(),
    },
}

# part id -> art row fields (kind, colours). Kind names the shape the art script draws.
HAIR = {"brown": ("hairBrown", "hairBrownEdge"), "red": ("hairRed", "hairRedEdge"),
        "blonde": ("hairBlonde", "hairBlondeEdge"), "black": ("hairBlack", "hairBlackEdge"),
        "grey": ("hairGrey", "hairGreyEdge")}
CLOTH = {"grey": ("clothGrey", "clothGreyEdge"), "pink": ("clothPink", "clothPinkEdge"),
         "yellow": ("clothYellow", "clothYellowEdge"), "blue": ("clothBlue", "clothBlueEdge"),
         "green": ("clothGreen", "clothGreenEdge"), "white": ("clothWhite", "clothWhiteEdge"),
         "lilac": ("clothLilac", "clothLilacEdge"), "navy": ("clothNavy", "clothNavyEdge"),
         "brown": ("clothBrown", "clothBrownEdge")}
HATS = {"hat_straw": "👒", "hat_cap": "🧢", "hat_crown": "👑"}


def part_row(part):
    """The art row of one part id, from its name: <kind>_<variant>[_<colour>]."""
    words = part.split("_")
    kind = words[0]
    row = {"id": "Rig/Parts/" + part}
    if part == "shadow":
        return row | {"part": "shadow", "units": list(PLACES["shadow"][2:]), "fill": "pedestal"}
    if part == "mouth":
        return row | {"part": "mouth", "units": list(PLACES["mouth"][2:]), "fill": "mouth"}
    if part in HATS:
        return row | {"part": "hatEmoji", "emoji": HATS[part], "units": list(PLACES["hat"][2:])}
    if kind in ("head", "arm", "forearm") or (kind == "leg" and words[1] in SKIN_TONES):
        fill, edge = SKIN_TONES[words[1]]
        return row | {"part": kind, "units": list(PLACES[kind][2:]), "fill": fill, "edge": edge}
    if kind == "leg":
        fill, edge = CLOTH[words[1]]
        return row | {"part": "leg", "units": list(PLACES["leg"][2:]), "fill": fill, "edge": edge}
    if kind == "hair":
        fill, edge = HAIR[words[2]]
        style = {"short": "hair", "long": "hairLong", "bun": "hairBun", "curly": "hairCurly"}[words[1]]
        return row | {"part": style, "units": list(PLACES["hair"][2:]), "fill": fill, "edge": edge}
    if kind in ("tee", "blouse", "apron", "dress"):
        fill, edge = CLOTH[words[1]]
        return row | {"part": kind, "units": list(PLACES[kind][2:]), "fill": fill, "edge": edge}
    if kind in ("shoe", "sneaker", "sandal"):
        fill, edge = CLOTH[words[1]]
        return row | {"part": kind, "units": list(PLACES["shoe"][2:]), "fill": fill, "edge": edge}
    raise SystemExit(f"figures: no part kind for '{part}'")


def place(part):
    kind = "hat" if part in HATS else part.split("_")[0]
    kind = "shoe" if kind in ("sneaker", "sandal") else kind
    x, y, w, h = PLACES[kind]
    return {"picture": "Rig/Parts/" + part, "x": x, "y": y, "width": w, "height": h}


def figure(description):
    """A skeleton file. A skin redraws the setup attachments it names with its
    own parts, so a skeleton reset to its setup pose keeps wearing its skin;
    a slot empty in the setup that a skin fills gets a setup name drawn by
    that skin only."""
    setup = dict(description["setup"])
    skins = description.get("skins", {})
    drawn_by_skins = {slot for look in skins.values() for slot in look if slot not in setup}
    for slot in drawn_by_skins:
        setup[slot] = slot
    slots = []
    for name, bone in SLOTS:
        slot = {"name": name, "bone": bone}
        if name in setup:
            slot["attachment"] = setup[name]
        slots.append(slot)
    shown = {name: {setup[name]} for name, _ in SLOTS if name in setup and name not in drawn_by_skins}
    for slot, parts in description.get("extra", {}).items():
        shown.setdefault(slot, set()).update(parts)
    default = {slot: {part: place(part) for part in sorted(parts)} for slot, parts in shown.items()}
    skin_rows = [{"name": "default", "attachments": {name: default[name] for name, _ in SLOTS if name in default}}]
    for skin, look in skins.items():
        skin_rows.append({"name": skin, "attachments": {slot: {setup[slot]: place(part)} for slot, part in look.items()}})
        for slot, part in look.items():
            shown.setdefault(slot, set()).add(part)
    animations = [{"name": name, "duration": seconds, "bones": keys} for name, seconds, keys in description["clips"]]
    return {"height": 240, "bones": BONES, "slots": slots, "skins": skin_rows, "animations": animations}, shown


def dump(data):
    """Indented JSON with each key ([time, value...]) and each placement on one line."""
    text = json.dumps(data, indent=1, ensure_ascii=False)
    text = re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]", lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]", text)
    text = re.sub(r"\{\n\s*(\"picture\"[^{}]*?)\n\s*\}", lambda m: "{" + re.sub(r"\n\s*", " ", m.group(1)) + "}", text)
    return text + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    parts = set()
    made = {}
    for path, description in FIGURES.items():
        data, shown = figure(description)
        made[os.path.join(CONTENT, path)] = dump(data)
        for names in shown.values():
            parts.update(names)
    table = {"palette": PALETTE, "parts": [part_row(part) for part in sorted(parts)]}
    made[PARTS] = json.dumps(table, indent=1, ensure_ascii=False) + "\n"
    stale = [path for path, text in made.items()
             if not os.path.exists(path) or open(path, encoding="utf-8").read() != text]
    if args.check:
        for path in stale:
            print(f"figures: {os.path.relpath(path, ROOT)} is not what scripts/figures.py makes", file=sys.stderr)
        return 1 if stale else 0
    for path in stale:
        with open(path, "w", encoding="utf-8") as f:
            f.write(made[path])
    print(f"figures: wrote {len(stale)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
