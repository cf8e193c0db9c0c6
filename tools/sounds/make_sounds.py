"""Synthesises the game's sound effects and its music as WAV files."""

import argparse
import functools
from pathlib import Path

from synth import CHIME, KEYS, PURE, WOOD, looped, mix, swish, tone, write

MAJOR_SCALE = [72, 74, 76, 77, 79, 81, 83, 84]

MUSIC_RATE = 22050
BAR_SECONDS = 3
# A bar is a bass note, a broken chord above it and one note of the tune.
BARS = [
    (48, [55, 64, 71, 67], 76),
    (45, [52, 60, 67, 64], 72),
    (41, [53, 60, 64, 69], 77),
    (43, [55, 62, 67, 71], 74),
    (40, [55, 59, 62, 67], 79),
    (45, [57, 60, 64, 71], 76),
    (50, [57, 60, 65, 69], 72),
    (43, [55, 62, 65, 69], 74),
]


def run(notes, gap, seconds, timbre):
    return mix((index * gap, tone(note, seconds, timbre)) for index, note in enumerate(notes))


def card_landing():
    return mix([(0, swish(0.07, 2200, 1100)), (0.025, tone(54, 0.07, WOOD, level=0.35))])


def effects():
    """Yields the name, the sound and the peak level of each effect."""
    yield "click", tone(81, 0.045, WOOD, attack=0.001), 0.22
    yield "error", run([58, 54], 0.1, 0.2, KEYS), 0.3
    yield "move", card_landing(), 0.32
    yield "move-to-waste", mix([(0, swish(0.09, 1300, 3000, peak_at=0.6)), (0.06, tone(62, 0.04, WOOD, 0.2))]), 0.26
    yield "move-to-pack", mix((i * 0.04, swish(0.07, 2600 - 250 * i, 1400 - 120 * i)) for i in range(6)), 0.24
    for step, note in enumerate(MAJOR_SCALE, start=1):
        yield f"move-to-ace-{step}", mix([(0, card_landing()), (0.02, tone(note, 0.5, CHIME, level=0.8))]), 0.32
    fanfare = [(0, run([67, 72, 76, 79], 0.11, 0.6, CHIME)), (0.5, run([60, 76, 79, 84], 0.025, 1.7, CHIME))]
    yield "win", mix(fanfare), 0.45
    yield "hint", run([81, 88], 0.09, 0.45, CHIME), 0.22
    yield "window-open", mix([(0, swish(0.16, 400, 1200, 2, 0.6)), (0.02, run([67, 74], 0.05, 0.14, PURE))]), 0.16
    yield "window-close", mix([(0, swish(0.16, 1200, 400, 2, 0.3)), (0.02, run([74, 67], 0.05, 0.14, PURE))]), 0.14


def music():
    @functools.cache
    def key(note, seconds, level):
        return tone(note, seconds, KEYS, level, attack=0.02, rate=MUSIC_RATE)

    parts = []
    beat = BAR_SECONDS / 6
    for index, (bass, chord, tune) in enumerate(BARS):
        start = index * BAR_SECONDS
        parts.append((start, key(bass, 4.5, 0.9)))
        parts += [(start + (step + 1) * beat, key(note, 2.5, 0.45)) for step, note in enumerate(chord)]
        parts.append((start + 3 * beat, key(tune, 3.5, 0.4)))
    dry = mix(parts, MUSIC_RATE)
    echo = [0.22 * sample for sample in dry]
    return looped(mix([(0, dry), (1.5 * beat, echo)], MUSIC_RATE), len(BARS) * BAR_SECONDS, MUSIC_RATE)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the sounds go")
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    for name, sound, peak in effects():
        write(folder / f"{name}.wav", sound, peak)
    write(folder / "music.wav", music(), 0.16, MUSIC_RATE)


if __name__ == "__main__":
    main()
