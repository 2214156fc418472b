"""A small synthesiser. A sound is an array of samples; times are in seconds and pitches in hertz."""

import numpy

RATE = 44100

# Every sound is brought to this RMS level over its loudest stretch.
LOUDNESS = 10 ** (-18 / 20)
LOUDNESS_SECONDS = 0.05

# Leaves room for the encoder's ripple and for sounds that overlap.
PEAK = 0.6

SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(note, up=0):
    """The frequency of a note such as "C5" or "Eb4", raised by some semitones."""
    return 440 * 2 ** (int(note[-1]) - 4 + (SEMITONES[note[0]] - note.count("b") + up) / 12)


def clock(seconds):
    return numpy.arange(round(seconds * RATE)) / RATE


def envelope(seconds, attack=0.003, decay=6):
    """Rises over `attack`, falls by e to the `decay` over its length, and ends at zero."""
    time = clock(seconds)
    rise = numpy.sin(numpy.pi / 2 * numpy.minimum(time / attack, 1)) ** 2
    return rise * numpy.exp(-decay * time / seconds) * (1 - (time / seconds) ** 8)


def tone(start, seconds, end=None, glide=0.03, overtones=(1,), attack=0.003, decay=6, vibrato=0):
    """A note with the given strengths of harmonics, which may slide from one pitch towards another."""
    time = clock(seconds)
    end = end or start
    frequency = (end + (start - end) * numpy.exp(-time / glide)) * (1 + vibrato * numpy.sin(2 * numpy.pi * 6 * time))
    phase = 2 * numpy.pi * numpy.cumsum(frequency) / RATE
    wave = sum(strength * numpy.sin(phase * harmonic) for harmonic, strength in enumerate(overtones, 1))
    return wave * envelope(seconds, attack, decay)


def struck(frequency, seconds, modes):
    """A struck body: each mode is (frequency ratio, level, share of the length that it rings)."""
    audible = [mode for mode in modes if frequency * mode[0] < 14000]
    return layer(*(level * tone(frequency * ratio, seconds * share, attack=0.002) for ratio, level, share in audible))


def marimba(frequency, seconds=0.3):
    return struck(frequency, seconds, ((1, 1, 1), (4, 0.3, 0.3), (9.9, 0.07, 0.1)))


def bell(frequency, seconds=0.6):
    return struck(frequency, seconds, ((1, 1, 1), (1.003, 0.3, 1), (2, 0.3, 0.7), (3.01, 0.12, 0.4), (5.4, 0.06, 0.2)))


def wood(frequency, seconds=0.09):
    return struck(frequency, seconds, ((1, 1, 1), (2.57, 0.45, 0.5), (4.2, 0.2, 0.3)))


def horn(frequency, seconds=0.25):
    overtones = (0.7, 0.45, 0.28, 0.15, 0.08, 0.04)
    return tone(frequency * 0.97, seconds, frequency, 0.015, overtones, attack=0.015, decay=2.5, vibrato=0.004)


def bloop(frequency, seconds=0.13):
    """A bubble: it slides up to its pitch."""
    return tone(frequency * 0.5, seconds, frequency, 0.018, (1, 0.15))


def thud(frequency, seconds=0.16):
    """A drum: it falls to its pitch. The harmonics let a small loudspeaker carry it."""
    return tone(frequency * 2.4, seconds, frequency, 0.015, (1, 0.45, 0.2))


def filtered(samples, low, high):
    """Rolls off gently below `low` and above `high`."""
    frequency = numpy.fft.rfftfreq(len(samples), 1 / RATE)
    gain = frequency**2 / (frequency**2 + low**2) / (1 + (frequency / high) ** 2)
    return numpy.fft.irfft(numpy.fft.rfft(samples) * gain, len(samples))


def noise(low, high, seconds, attack=0.002, decay=6, seed=0):
    hiss = filtered(numpy.random.RandomState(seed).standard_normal(len(clock(seconds))), low, high)
    return 0.5 * hiss / hiss.std() * envelope(seconds, attack, decay)


def crackle(count, seconds, low=1500, high=6000):
    """Scattered snaps that die away."""
    starts = numpy.random.RandomState(count).random_sample(count)
    snaps = (noise(low, high, 0.03, seed=seed) for seed in range(count))
    return layer(*(after(start * seconds, snap * (1 - start)) for start, snap in zip(starts, snaps)))


def after(seconds, samples):
    return numpy.pad(samples, (round(seconds * RATE), 0))


def layer(*sounds):
    length = max(map(len, sounds))
    return sum(numpy.pad(sound, (0, length - len(sound))) for sound in sounds)


def melody(instrument, notes, step, last=None, up=0):
    """Notes such as "C5 E5 G5", one every `step`; the last may ring for its own time."""
    *leading, final = (pitch(note, up) for note in notes.split())
    played = [*map(instrument, leading), instrument(final, last) if last else instrument(final)]
    return layer(*(after(index * step, sound) for index, sound in enumerate(played)))


def chord(instrument, notes, seconds):
    return layer(*(instrument(pitch(note), seconds) for note in notes.split()))


def room(samples, seconds=0.5, amount=0.22):
    """Adds the tail of a room."""
    response = after(0.015, noise(300, 4000, seconds, attack=0.01))
    length = len(samples) + len(response)
    padded = 1 << length.bit_length()
    tail = numpy.fft.irfft(numpy.fft.rfft(samples, padded) * numpy.fft.rfft(response, padded))[:length]
    return layer(samples, tail * amount * loudness(samples) / loudness(tail))


def loudness(samples):
    """The RMS level of the loudest stretch, with the bass turned down as the ear does."""
    window = len(clock(LOUDNESS_SECONDS))
    energy = numpy.cumsum(filtered(numpy.pad(samples, window), 80, 16000) ** 2)
    return numpy.sqrt((energy[window:] - energy[:-window]).max() / window)


def master(samples):
    """16-bit samples at the common loudness, with peaks rounded off and both ends faded."""
    samples = filtered(numpy.pad(samples, (0, RATE // 10)), 25, 16000)[: len(samples)]
    # Rounding the peaks costs some level, which the next pass makes up.
    gain = LOUDNESS / loudness(samples)
    for _ in range(3):
        rounded = PEAK * numpy.tanh(samples * gain / PEAK)
        gain *= LOUDNESS / loudness(rounded)
    rounded = rounded[: numpy.flatnonzero(abs(rounded) > 0.001)[-1]]
    time = numpy.arange(len(rounded)) / RATE
    fades = numpy.minimum(1, numpy.minimum(time / 0.001, time[::-1] / 0.01))
    return numpy.round(rounded * fades * 32767).astype("<i2")
