"""A very small synthesiser. A sound is a list of samples between -1 and 1."""

import math
import random
import struct
import wave

RATE = 44100

# Timbres, as (multiple of the fundamental, level) for each partial.
PURE = [(1, 1.0)]
WOOD = [(1, 1.0), (2.4, 0.25), (4.1, 0.08)]
CHIME = [(1, 1.0), (2, 0.28), (3, 0.08), (4, 0.04)]
KEYS = [(1, 1.0), (2, 0.2), (3, 0.05)]


def pitch(note):
    """The frequency of a MIDI note; 60 is middle C."""
    return 440 * 2 ** ((note - 69) / 12)


def tone(note, seconds, timbre, level=1.0, attack=0.004, rate=RATE):
    """A struck note that starts and ends in silence. Its higher partials die sooner, as on an instrument."""
    count = int(seconds * rate)
    samples = [0.0] * count
    for multiple, share in timbre:
        turn = math.tau * pitch(note) * multiple / rate
        decay = -3 * math.sqrt(multiple) / count
        samples = [sample + share * math.sin(turn * i) * math.exp(decay * i) for i, sample in enumerate(samples)]
    rise = attack * rate
    return [level * sample * min(1, i / rise) * (1 - i / count) for i, sample in enumerate(samples)]


def swish(seconds, start_hz, end_hz, level=1.0, peak_at=0.25):
    """Paper on cloth: noise through a sweeping band-pass filter, loudest `peak_at` of the way through."""
    noise = random.Random(1)
    count = int(seconds * RATE)
    low = band = 0.0
    samples = []
    for i in range(count):
        progress = i / count
        tuning = 2 * math.sin(math.pi * start_hz * (end_hz / start_hz) ** progress / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - band)
        swell = min(progress / peak_at, (1 - progress) / (1 - peak_at))
        samples.append(level * band * swell * swell)
    return samples


def mix(parts, rate=RATE):
    """Adds up (start in seconds, sound) pairs."""
    placed = [(int(start * rate), sound) for start, sound in parts]
    total = [0.0] * max(first + len(sound) for first, sound in placed)
    for first, sound in placed:
        span = slice(first, first + len(sound))
        total[span] = [a + b for a, b in zip(total[span], sound)]
    return total


def looped(sound, seconds, rate):
    """Folds what rings on after `seconds` onto the start, so that the sound repeats without a seam."""
    count = int(seconds * rate)
    return mix([(0, sound[:count]), (0, sound[count:])], rate)


def write(path, sound, peak, rate=RATE):
    """Writes a mono 16-bit WAV file whose loudest sample is `peak`."""
    gain = 32767 * peak / max(map(abs, sound))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(sample * gain) for sample in sound)))
