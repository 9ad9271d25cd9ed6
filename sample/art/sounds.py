"""Music and effects, as lists of samples from -1 to 1. Pitches are semitones above middle C."""

import math
import random
import struct
import wave

RATE = 11025
chance = random.Random(11)


def write_wav(path, samples, rate=RATE):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, rate, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(min(max(s, -1), 1) * 32767) for s in samples)))


def shares(seconds):
    count = round(seconds * RATE)
    return [index / count for index in range(count)]


def pluck(pitch, seconds, volume):
    """A soft string, whose overtones die first."""
    turns = math.tau * 261.63 * 2 ** (pitch / 12) * seconds
    return [volume * min(t * seconds * 250, 1) * (1 - t)
            * sum(math.sin(turns * t * n) * math.exp(-2.5 * t * n) / n for n in (1, 2, 3)) for t in shares(seconds)]


def noise(seconds, loudness, brightness):
    """Both are functions of the share of the sound that has passed."""
    samples, low = [], 0
    for t in shares(seconds):
        low += (chance.uniform(-1, 1) - low) * brightness(t)
        samples.append(low * loudness(t))
    return samples


def arrange(seconds, parts):
    """Mixes (start, samples) pairs. What runs over the end comes in at the start, so that a loop has no seam."""
    mixed = [0] * round(seconds * RATE)
    for start, samples in parts:
        for index, sample in enumerate(samples, round(start * RATE)):
            mixed[index % len(mixed)] += sample
    return mixed


def tick(volume):
    return noise(0.03, lambda t: volume * (1 - t) ** 3, lambda t: 0.9)


def calm():
    chords = [(-12, -5, 0, 4), (-15, -8, 0, 4), (-19, -12, -3, 0), (-17, -10, -1, 2)]
    tune = {0: 16, 3: 14, 4: 12, 6: 7, 8: 9, 11: 12, 12: 16, 16: 17, 19: 16, 20: 12, 22: 9, 24: 14, 27: 11, 28: 7}
    beat = 0.36
    parts = [(step * beat, pluck(chords[step // 8][(0, 1, 2, 3, 2, 3, 2, 1)[step % 8]], 1.4, 0.14))
             for step in range(32)]
    return arrange(32 * beat, parts + [(step * beat, pluck(pitch, 1.8, 0.16)) for step, pitch in tune.items()])


def battle():
    beat, parts = 0.19, []
    for step in range(32):
        root, third = ((-3, 3), (-7, 4), (-5, 4), (-8, 4))[step // 8]
        parts.append((step * beat, pluck(root - (0 if step % 4 == 3 else 12), 0.3, 0.26)))
        parts.append((step * beat, pluck(root + 12 + (0, 7, third, 7, 12, 7, third, 7)[step % 8], 0.45, 0.13)))
        parts.append((step * beat, tick(0.3 if step % 4 == 2 else 0.08)))
    return arrange(32 * beat, parts)


def make(sample):
    sounds = {
        "Calm": calm(),
        "Battle": battle(),
        "Cast": noise(0.5, lambda t: 0.7 * math.sin(math.pi * t) ** 3, lambda t: 0.6 - 0.5 * t),
        "Splash": noise(0.8, lambda t: min(t * 30, 1) * (1 - t) ** 2.5, lambda t: 0.75 - 0.6 * t),
        "Reel": arrange(0.36, [(click * 0.06, tick(0.22)) for click in range(6)]),
        "Caught": arrange(1.6, [(step * 0.12, pluck(pitch, 1.1, 0.28))
                                for step, pitch in enumerate((0, 4, 7, 12, 16))]),
        "Lost": arrange(1.2, [(0, tick(0.9))] + [(step * 0.2, pluck(pitch, 0.7, 0.3))
                                                 for step, pitch in enumerate((3, -1, -6))]),
    }
    for name, samples in sounds.items():
        write_wav(sample / f"Assets/Audio/{name}.wav", samples)
