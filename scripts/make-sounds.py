#!/usr/bin/env python3
"""Synthesises the game's default sounds into content/Sound/ and writes the
sound bank that names them. Standard library only; the output is the same on
every run, so the files can be committed and regenerated at will.

    scripts/make-sounds.py [--out DIR]

Every file is 22050 Hz, mono, 16-bit: small, and plenty for soft effects.
Music loops are rendered into a ring, so notes ringing past the end wrap
around to the start and the loop has no seam.
"""

import argparse
import json
import math
import os
import random
import struct
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


# ---- building blocks ---------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def note_hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + (octave - 4) * 12) / 12.0)


def wave_value(shape, phase):
    phase %= 1.0
    if shape == "sine":
        return math.sin(TWO_PI * phase)
    if shape == "triangle":
        return 4.0 * abs(phase - 0.5) - 1.0
    if shape == "square":
        return 1.0 if phase < 0.5 else -1.0
    if shape == "saw":
        return 2.0 * phase - 1.0
    raise ValueError(shape)


def tone(freq, seconds, shape="sine", attack=0.005, decay=None, end_freq=None, gain=1.0,
         vibrato=0.0, harmonics=()):
    """A note with an attack and an exponential decay (decay = seconds to fall
    to about 1/e; None keeps it level and releases at the end). The pitch may
    glide to end_freq; harmonics are (multiple, gain) pairs added above it."""
    count = int(seconds * RATE)
    out = [0.0] * count
    phase = 0.0
    phases = [0.0] * len(harmonics)
    release = min(0.02, seconds / 4)
    for i in range(count):
        t = i / RATE
        f = freq if end_freq is None else freq * (end_freq / freq) ** (t / seconds)
        if vibrato:
            f *= 1.0 + 0.004 * math.sin(TWO_PI * vibrato * t)
        phase += f / RATE
        value = wave_value(shape, phase)
        for k, (multiple, g) in enumerate(harmonics):
            phases[k] += f * multiple / RATE
            value += g * math.sin(TWO_PI * phases[k])
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay is not None:
            env *= math.exp(-t / decay)
        left = seconds - t
        if left < release:
            env *= left / release
        out[i] = value * env * gain
    return out


def noise(seconds, seed, attack=0.005, decay=None, cutoff_start=4000.0, cutoff_end=None, gain=1.0,
          swell=False):
    """Filtered white noise: a one-pole low-pass whose cut-off may glide.
    swell shapes it as a rise and fall (a whoosh) instead of a hit."""
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out = [0.0] * count
    low = 0.0
    for i in range(count):
        t = i / RATE
        cutoff = cutoff_start if cutoff_end is None else cutoff_start * (cutoff_end / cutoff_start) ** (t / seconds)
        alpha = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
        low += alpha * (rng.uniform(-1.0, 1.0) - low)
        if swell:
            env = math.sin(math.pi * t / seconds) ** 2
        else:
            env = min(1.0, t / attack) if attack > 0 else 1.0
            if decay is not None:
                env *= math.exp(-t / decay)
        left = seconds - t
        if left < 0.01:
            env *= left / 0.01
        out[i] = low * env * gain
    return out


def mix(*parts):
    """parts: (offset seconds, samples) pairs, summed into one sound."""
    length = max(int(offset * RATE) + len(samples) for offset, samples in parts)
    out = [0.0] * length
    for offset, samples in parts:
        start = int(offset * RATE)
        for i, value in enumerate(samples):
            out[start + i] += value
    return out


def normalise(samples, peak):
    top = max((abs(v) for v in samples), default=0.0)
    if top == 0.0:
        return samples
    return [v * peak / top for v in samples]


def write_wav(path, samples, peak=0.8):
    samples = normalise(samples, peak)
    frames = struct.pack("<%dh" % len(samples), *(int(max(-1.0, min(1.0, v)) * 32767) for v in samples))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


# ---- effects -----------------------------------------------------------------

MERGE_NOTES = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"]


def merge_pop(tier):
    """A round pop whose pitch climbs with the tier; higher tiers add a sparkle."""
    f = note_hz(MERGE_NOTES[tier - 1])
    body = tone(f * 0.7, 0.22, end_freq=f * 1.15, decay=0.07, harmonics=((2.0, 0.25),))
    click = noise(0.03, seed=tier, decay=0.006, cutoff_start=6000.0, gain=0.3)
    parts = [(0.0, body), (0.0, click)]
    if tier >= 4:
        for k in range(tier - 3):
            parts.append((0.05 + 0.035 * k, tone(f * 2.0 * (1.0 + 0.12 * k), 0.12, decay=0.04, gain=0.25)))
    return mix(*parts)


def chime(notes, step, length=0.35, gain=1.0, shape="sine"):
    return mix(*[(i * step, tone(note_hz(n), length, shape=shape, decay=length / 3, gain=gain,
                                 harmonics=((2.0, 0.3), (3.0, 0.1)))) for i, n in enumerate(notes)])


def sparkle(seed, count, seconds, low=2000.0, high=5000.0, gain=0.35):
    rng = random.Random(seed)
    parts = [(0.0, silence(seconds))]
    for i in range(count):
        at = seconds * i / count
        parts.append((at, tone(rng.uniform(low, high), 0.1, decay=0.03, gain=gain)))
    return mix(*parts)


def knock(freq, seed, seconds=0.12, gain=1.0):
    body = tone(freq, seconds, decay=seconds / 5, end_freq=freq * 0.9, harmonics=((2.3, 0.4), (3.9, 0.2)))
    tick = noise(0.02, seed=seed, decay=0.004, cutoff_start=3000.0, gain=0.5)
    return [v * gain for v in mix((0.0, body), (0.0, tick))]


def thud(seed):
    return mix((0.0, tone(140.0, 0.18, end_freq=70.0, decay=0.05)),
               (0.0, noise(0.06, seed=seed, decay=0.015, cutoff_start=800.0, gain=0.6)))


def metal(seed):
    partials = [(1.0, 1.0), (2.76, 0.6), (5.40, 0.4), (8.93, 0.25)]
    base = 520.0
    ring = mix(*[(0.0, tone(base * m, 0.6, decay=0.18 / (1 + k * 0.5), gain=g)) for k, (m, g) in enumerate(partials)])
    return mix((0.0, ring), (0.0, noise(0.03, seed=seed, decay=0.005, cutoff_start=7000.0, gain=0.4)))


def water_loop(seconds=2.0):
    """Running water: soft noise and random bubbles, wrapped into a ring."""
    count = int(seconds * RATE)
    ring = [0.0] * count
    bed = noise(seconds + 0.5, seed=77, attack=0.0, cutoff_start=900.0, gain=0.35)
    fade = int(0.5 * RATE)
    for i in range(count + fade):
        # Cross-fade the tail over the head so the bed itself has no seam.
        w = 1.0 if i < count else 1.0 - (i - count) / fade
        if i < fade:
            w = i / fade
        ring[i % count] += bed[i] * w if i < len(bed) else 0.0
    rng = random.Random(78)
    for _ in range(18):
        at = int(rng.uniform(0, seconds) * RATE)
        f = rng.uniform(500.0, 1300.0)
        bubble = tone(f, 0.06, end_freq=f * 1.8, decay=0.02, gain=0.25)
        for i, v in enumerate(bubble):
            ring[(at + i) % count] += v
    return ring


def footsteps(count, step):
    return mix(*[(i * step, mix((0.0, noise(0.09, seed=40 + i, decay=0.025, cutoff_start=1200.0)),
                                (0.0, tone(110.0, 0.08, decay=0.02, gain=0.5)))) for i in range(count)])


def effects():
    out = {}
    for tier in range(1, 9):
        out["merge_%d.wav" % tier] = merge_pop(tier)
    out["item_spawn.wav"] = tone(600.0, 0.12, end_freq=1400.0, decay=0.05, shape="triangle")
    out["tap_click.wav"] = mix((0.0, noise(0.03, seed=1, decay=0.004, cutoff_start=5000.0)),
                               (0.0, tone(1800.0, 0.03, decay=0.006, gain=0.5)))
    out["button_click.wav"] = mix((0.0, tone(1200.0, 0.06, decay=0.012, shape="triangle")),
                                  (0.0, noise(0.02, seed=2, decay=0.003, cutoff_start=6000.0, gain=0.4)))
    out["coin_chime.wav"] = chime(["B5", "E6"], 0.07)
    out["currency_collect.wav"] = chime(["E6", "G6", "B6"], 0.05, length=0.3)
    out["gem_chime.wav"] = mix((0.0, chime(["E6", "B6"], 0.06, length=0.4)),
                               (0.0, tone(note_hz("E6") * 1.006, 0.4, decay=0.13, gain=0.5)))
    out["star_collect.wav"] = mix((0.0, chime(["G5", "C6", "E6", "G6"], 0.04, length=0.3, gain=0.8)),
                                  (0.05, sparkle(5, 6, 0.3)))
    out["hat_collect.wav"] = mix((0.0, tone(300.0, 0.15, end_freq=500.0, decay=0.05)),
                                 (0.05, chime(["A5"], 0.0, length=0.25, gain=0.6)))
    out["level_up.wav"] = chime(["C5", "E5", "G5", "C6", "E6"], 0.09, length=0.45, shape="triangle")
    out["reward.wav"] = mix((0.0, chime(["G5", "B5", "D6", "G6"], 0.08, length=0.5)),
                            (0.25, sparkle(6, 10, 0.5)))
    out["area_complete_text.wav"] = mix(
        (0.0, chime(["C5", "E5", "G5"], 0.12, length=0.3, shape="triangle")),
        (0.36, tone(note_hz("C6"), 0.8, shape="triangle", decay=0.35, vibrato=5.0)),
        (0.36, tone(note_hz("E5"), 0.8, decay=0.35, gain=0.5)))
    out["area_complete_background.wav"] = mix(*[
        (0.0, tone(note_hz(n), 1.6, attack=0.5, decay=1.0, gain=0.5, shape="triangle"))
        for n in ("C4", "G4", "E5")])
    out["discovery_collect.wav"] = mix((0.0, tone(800.0, 0.5, end_freq=2400.0, decay=0.2, gain=0.5)),
                                       (0.0, sparkle(7, 8, 0.5, low=2500.0, high=6000.0)))
    out["error_buzz.wav"] = [v * (0.6 + 0.4 * math.sin(TWO_PI * 18 * i / RATE))
                             for i, v in enumerate(tone(110.0, 0.3, shape="square", attack=0.005, gain=0.4))]
    out["serve_whoosh.wav"] = mix((0.0, noise(0.35, seed=8, cutoff_start=400.0, cutoff_end=3500.0, swell=True)),
                                  (0.25, chime(["E6", "A6"], 0.06, length=0.3, gain=0.6)))
    out["popup_open.wav"] = tone(400.0, 0.15, end_freq=900.0, decay=0.08, shape="triangle")
    out["popup_close.wav"] = tone(900.0, 0.15, end_freq=400.0, decay=0.08, shape="triangle")
    out["item_drop.wav"] = mix((0.0, tone(260.0, 0.12, end_freq=150.0, decay=0.03)),
                               (0.0, noise(0.03, seed=9, decay=0.006, cutoff_start=2500.0, gain=0.3)))
    out["box_slide.wav"] = noise(0.4, seed=10, cutoff_start=600.0, cutoff_end=1400.0, swell=True)
    out["broom_clean.wav"] = mix(*[(i * 0.2, noise(0.18, seed=11 + i, cutoff_start=3000.0, cutoff_end=1500.0,
                                                   swell=True)) for i in range(3)])
    out["metal_drop.wav"] = metal(12)
    out["place_dish.wav"] = mix((0.0, tone(2100.0, 0.25, decay=0.05, harmonics=((2.7, 0.5),))),
                                (0.0, noise(0.02, seed=13, decay=0.003, cutoff_start=7000.0, gain=0.4)))
    out["place_ground.wav"] = thud(14)
    out["wood_small.wav"] = knock(620.0, 15, seconds=0.1)
    out["wood_1.wav"] = knock(420.0, 16)
    out["wood_2.wav"] = mix((0.0, knock(320.0, 17)), (0.09, knock(360.0, 18, gain=0.6)))
    out["water_loop.wav"] = water_loop()
    out["water_start.wav"] = mix((0.0, noise(0.5, seed=19, decay=0.15, cutoff_start=2500.0, cutoff_end=600.0)),
                                 (0.02, tone(700.0, 0.1, end_freq=1500.0, decay=0.03, gain=0.3)))
    out["merge_hint.wav"] = tone(note_hz("A5"), 0.2, decay=0.07, gain=0.6, harmonics=((2.0, 0.2),))
    out["notification.wav"] = mix((0.0, tone(note_hz("E6"), 0.4, decay=0.15, harmonics=((2.0, 0.2),))),
                                  (0.15, tone(note_hz("C6"), 0.45, decay=0.18, harmonics=((2.0, 0.2),))))
    out["find_button.wav"] = tone(note_hz("G5"), 0.1, end_freq=note_hz("C6"), decay=0.04, shape="triangle")
    out["reveal_cracker.wav"] = mix((0.0, noise(0.12, seed=20, decay=0.03, cutoff_start=5000.0)),
                                    (0.0, tone(180.0, 0.1, end_freq=60.0, decay=0.03, gain=0.6)),
                                    (0.08, sparkle(21, 12, 0.5, gain=0.3)))
    out["reveal_walk.wav"] = footsteps(4, 0.3)
    out["reveal_in.wav"] = mix((0.0, noise(0.6, seed=22, cutoff_start=300.0, cutoff_end=4000.0, swell=True)),
                               (0.0, tone(300.0, 0.6, end_freq=900.0, attack=0.3, gain=0.2)))
    out["reveal_out.wav"] = mix((0.0, noise(0.6, seed=23, cutoff_start=4000.0, cutoff_end=300.0, swell=True)),
                                (0.0, tone(900.0, 0.6, end_freq=300.0, attack=0.05, decay=0.3, gain=0.2)))
    out["reveal_sad.wav"] = mix(*[(i * 0.25, tone(note_hz(n), 0.5, shape="triangle", decay=0.25, vibrato=4.0))
                                  for i, n in enumerate(["A4", "F4", "D4", "C#4"])])
    return out


# ---- music -------------------------------------------------------------------

CHORDS = {
    "C": ["C", "E", "G"], "Am": ["A", "C", "E"], "F": ["F", "A", "C"], "G": ["G", "B", "D"],
    "Em": ["E", "G", "B"], "Dm": ["D", "F", "A"], "Bb": ["Bb", "D", "F"],
}


def render_loop(bpm, progression, beats_per_chord, voices):
    """voices(chord, bar, beat_seconds) -> [(start seconds within the bar, samples)].
    Every note lands in a ring buffer one loop long, wrapping past the end."""
    beat = 60.0 / bpm
    bar = beat * beats_per_chord
    count = int(round(bar * len(progression) * RATE))
    ring = [0.0] * count
    for index, chord in enumerate(progression):
        for start, samples in voices(chord, index, beat):
            at = int(round((index * bar + start) * RATE))
            for i, v in enumerate(samples):
                ring[(at + i) % count] += v
    return ring


def pad(chord, octave, seconds, gain):
    return [(0.0, tone(note_hz(n + str(octave)), seconds, shape="triangle", attack=seconds / 3, decay=seconds,
                       gain=gain, vibrato=0.3)) for n in CHORDS[chord]]


def pluck(name, seconds=0.6, gain=0.5):
    return tone(note_hz(name), seconds, attack=0.004, decay=seconds / 3, gain=gain, harmonics=((2.0, 0.3), (3.0, 0.08)))


def meta_music():
    """The story side: slow and warm, C Am F G at 100 beats a minute, 9.6 s."""
    rng = random.Random(100)
    scale = ["C", "D", "E", "G", "A"]

    def voices(chord, bar, beat):
        parts = pad(chord, 4, beat * 4.4, 0.16)
        root = CHORDS[chord][0]
        parts.append((0.0, pluck(root + "2", beat * 1.8, 0.45)))
        parts.append((beat * 2, pluck(root + "2", beat * 1.8, 0.35)))
        for eighth in range(8):
            if rng.random() < 0.45 or eighth == 0:
                name = (CHORDS[chord][eighth % 3] if eighth % 4 == 0 else rng.choice(scale)) + "5"
                parts.append((eighth * beat / 2, pluck(name, 0.7, 0.22)))
        return parts

    return render_loop(100, ["C", "Am", "F", "G"], 4, voices)


def core_music():
    """The board: light and bouncy, F G Em Am at 120 beats a minute, 8 s."""

    def voices(chord, bar, beat):
        parts = pad(chord, 4, beat * 4.2, 0.10)
        notes = CHORDS[chord]
        root = notes[0]
        for b in range(4):
            parts.append((b * beat, pluck(root + ("2" if b % 2 == 0 else "3"), beat * 0.9, 0.35)))
        pattern = [0, 1, 2, 1, 0, 2, 1, 2]
        for eighth, k in enumerate(pattern):
            octave = "5" if eighth < 4 or bar % 2 == 0 else "4"
            parts.append((eighth * beat / 2, pluck(notes[k] + octave, 0.35, 0.18)))
        # A soft off-beat shaker keeps it moving.
        for b in range(4):
            parts.append((b * beat + beat / 2, noise(0.05, seed=bar * 4 + b, decay=0.012, cutoff_start=6000.0,
                                                     gain=0.06)))
        return parts

    return render_loop(120, ["F", "G", "Em", "Am"], 4, voices)


def reveal_music():
    """The reveal: a hush of bells over Dm Bb F C at 75 beats a minute, 6.4 s."""
    bells = {"Dm": ["A5", "F5"], "Bb": ["D6", "Bb5"], "F": ["C6", "A5"], "C": ["G5", "E5"]}

    def voices(chord, bar, beat):
        parts = pad(chord, 3, beat * 2.4, 0.18)
        parts.append((0.0, tone(note_hz(bells[chord][0]), 1.2, decay=0.5, gain=0.25, harmonics=((2.76, 0.2),))))
        parts.append((beat, tone(note_hz(bells[chord][1]), 1.2, decay=0.5, gain=0.2, harmonics=((2.76, 0.2),))))
        return parts

    return render_loop(75, ["Dm", "Bb", "F", "C"], 2, voices)


# ---- the bank ----------------------------------------------------------------

# Event name (after "event:/SFX/" or "event:/Music/") -> file, loop, volume.
# Names follow the game's sound types, so each type maps to its event by name.
MUSIC_EVENTS = [
    ("CoreBackgroundMusic", "music_core.wav", True, 0.6),
    ("MetaBackgroundMusic", "music_meta.wav", True, 0.6),
    ("Reveal_Music", "music_reveal.wav", True, 0.6),
]
SFX_EVENTS = [
    ("CurrencyCollect", "currency_collect.wav", False, 0.8),
    ("ButtonClick", "button_click.wav", False, 0.7),
    ("ItemDrop", "item_drop.wav", False, 0.8),
    ("OrderComplete", "serve_whoosh.wav", False, 0.9),
] + [("Merge_%dTier" % t, "merge_%d.wav" % t, False, 0.9) for t in range(1, 9)] + [
    ("Level_Complete", "level_up.wav", False, 0.9),
    ("Reward", "reward.wav", False, 0.9),
    ("Popup", "popup_open.wav", False, 0.6),
    ("BoxSlide", "box_slide.wav", False, 0.7),
    ("BroomClean", "broom_clean.wav", False, 0.7),
    ("MetalDrop", "metal_drop.wav", False, 0.7),
    ("PlaceDishOrBowl", "place_dish.wav", False, 0.7),
    ("PlaceObjectOnGround", "place_ground.wav", False, 0.8),
    ("PlaceSmallWoodenObject", "wood_small.wav", False, 0.8),
    ("PlaceWoodenObject1", "wood_1.wav", False, 0.8),
    ("PlaceWoodenObject2", "wood_2.wav", False, 0.8),
    ("WaterLoop", "water_loop.wav", True, 0.5),
    ("WaterStart", "water_start.wav", False, 0.7),
    ("ItemSpawn", "item_spawn.wav", False, 0.8),
    ("MergeIndication", "merge_hint.wav", False, 0.5),
    ("DiscoveryCollect", "discovery_collect.wav", False, 0.8),
    ("AreaCompleteText", "area_complete_text.wav", False, 0.9),
    ("AreaCompleteBackground", "area_complete_background.wav", False, 0.6),
    ("StarCollectForTask", "star_collect.wav", False, 0.8),
    ("CoinCollect", "coin_chime.wav", False, 0.8),
    ("GemCollect", "gem_chime.wav", False, 0.8),
    ("HatCollect", "hat_collect.wav", False, 0.8),
    ("Notification", "notification.wav", False, 0.8),
    ("FindButton", "find_button.wav", False, 0.7),
    ("Reveal_Cracker", "reveal_cracker.wav", False, 0.9),
    ("Reveal_Walk", "reveal_walk.wav", False, 0.7),
    ("Reveal_In", "reveal_in.wav", False, 0.8),
    ("Reveal_Out", "reveal_out.wav", False, 0.8),
    ("Reveal_Sad", "reveal_sad.wav", False, 0.8),
    # Not tied to a sound type: for the engine's own use and for tests.
    ("TapClick", "tap_click.wav", False, 0.7),
    ("Error", "error_buzz.wav", False, 0.6),
    ("PopupClose", "popup_close.wav", False, 0.6),
]


def bank():
    events = []
    for prefix, bus, table in (("event:/Music/", "bus:/Music", MUSIC_EVENTS), ("event:/SFX/", "bus:/SFX", SFX_EVENTS)):
        for name, file, loop, volume in table:
            events.append({"name": prefix + name, "file": "Sound/" + file, "bus": bus, "loop": loop,
                           "volume": volume})
    return {"events": events}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "content", "Sound"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    sounds = effects()
    sounds_peak = {name: 0.8 for name in sounds}
    sounds["music_meta.wav"] = meta_music()
    sounds["music_core.wav"] = core_music()
    sounds["music_reveal.wav"] = reveal_music()
    for name in ("music_meta.wav", "music_core.wav", "music_reveal.wav"):
        sounds_peak[name] = 0.6

    used = {e["file"][len("Sound/"):] for e in bank()["events"]}
    missing = used - set(sounds)
    if missing:
        raise SystemExit("make-sounds: the bank names files that are not made: %s" % sorted(missing))

    total = 0
    for name in sorted(sounds):
        path = os.path.join(args.out, name)
        write_wav(path, sounds[name], sounds_peak[name])
        total += os.path.getsize(path)
    with open(os.path.join(args.out, "SoundBank.json"), "w") as out:
        json.dump(bank(), out, indent=2)
        out.write("\n")
    print("make-sounds: %d files, %.0f KB in %s" % (len(sounds), total / 1024.0, args.out))


if __name__ == "__main__":
    main()
