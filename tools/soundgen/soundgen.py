"""Writes the client's sounds into one folder: the announcer's cues spoken in Mandarin by
espeak-ng, the background tracks as music of our own, made by the small synthesizer below, and
the short effects of taps, prompts and gifts.

    python3 soundgen.py <output folder>

Every file is 16-bit mono WAV at 22050 Hz, the mixer's own format. The same inputs give the
same bytes. The folder's index (sounds.tsv: name, kind, length in ms) marks it as the client's
sound folder.
"""

from __future__ import annotations

import array
import math
import shutil
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

HERE = Path(__file__).resolve().parent
CUES_FILE = HERE / "cues.tsv"
INDEX_FILE = "sounds.tsv"
RATE = 22050
SEATS = 16
VOICE = "cmn"
WORDS_PER_MINUTE = "210"
PITCH = "45"
# Samples quieter than this (of 32767) at either end of a spoken cue are cut away.
SILENCE = 400
PEAK = 0.8


def seat_cues() -> list[tuple[str, str]]:
    """One knock-out and one speech-turn announcement per seat, numbered from 1."""
    cues = []
    for seat in range(1, SEATS + 1):
        cues.append((f"BeiSha{seat}", f"{seat}号玩家被击倒了"))
        cues.append((f"FaYan{seat}", f"请{seat}号玩家发言"))
    return cues


def read_cues(path: Path) -> list[tuple[str, str]]:
    cues = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) != 2 or not parts[0].isalnum() or not parts[1].strip():
            raise ValueError(f"{path}:{number}: expected a name and its words, tab-separated")
        cues.append((parts[0], parts[1]))
    return cues


def write_wave(path: Path, samples: array.array) -> None:
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(samples.tobytes())


def normalised(values: list[float]) -> array.array:
    peak = max((abs(v) for v in values), default=0.0) or 1.0
    scale = PEAK * 32767 / peak
    return array.array("h", (int(v * scale) for v in values))


# Speech ----------------------------------------------------------------------------------------

def speak(words: str, folder: Path) -> array.array:
    raw = folder / "speech.wav"
    subprocess.run(["espeak-ng", "-v", VOICE, "-s", WORDS_PER_MINUTE, "-p", PITCH, "-w", str(raw), words],
                   check=True, capture_output=True)
    with wave.open(str(raw), "rb") as source:
        if (source.getnchannels(), source.getsampwidth(), source.getframerate()) != (1, 2, RATE):
            raise ValueError("espeak-ng wrote an unexpected format")
        samples = array.array("h", source.readframes(source.getnframes()))
    loud = [i for i, value in enumerate(samples) if abs(value) > SILENCE]
    if not loud:
        raise ValueError(f"espeak-ng said nothing for {words!r}")
    # A little air on both sides, so the cue does not start or end on a click.
    pad = RATE // 50
    start, end = max(0, loud[0] - pad), min(len(samples), loud[-1] + pad)
    return normalised([float(v) for v in samples[start:end]])


# Music -----------------------------------------------------------------------------------------

@dataclass(frozen=True)
class Track:
    name: str
    seconds: float
    tempo: int               # beats a minute
    chords: tuple             # one chord a bar, as semitones above A3 (220 Hz)
    melody: tuple             # one note a beat, semitones above A4, None for a rest
    bright: float             # share of the plucked voice against the pad


def frequency(semitones_above_a: float, octave_base: float) -> float:
    return octave_base * 2 ** (semitones_above_a / 12)


def envelope(t: float, length: float, attack: float, release: float) -> float:
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def render(track: Track) -> array.array:
    count = int(track.seconds * RATE)
    out = [0.0] * count
    beat = 60.0 / track.tempo
    bar = 4 * beat
    # The pad: each bar's chord, three soft voices with a slow swell, tiled over the track.
    bar_count = math.ceil(track.seconds / bar)
    for index in range(bar_count):
        chord = track.chords[index % len(track.chords)]
        start = int(index * bar * RATE)
        length = min(int(bar * RATE), count - start)
        for note in chord:
            step = 2 * math.pi * frequency(note, 220.0) / RATE
            for i in range(length):
                t = i / RATE
                amp = 0.16 * envelope(t, bar, 0.35, 0.35)
                out[start + i] += amp * (math.sin(step * i) + 0.3 * math.sin(2 * step * i))
        # The bass: the chord's root an octave down, on beats 1 and 3.
        root_step = 2 * math.pi * frequency(chord[0], 110.0) / RATE
        for half in range(2):
            offset = start + int(half * 2 * beat * RATE)
            for i in range(min(int(1.5 * beat * RATE), count - offset)):
                t = i / RATE
                out[offset + i] += 0.22 * math.exp(-3.0 * t) * math.sin(root_step * i)
    # The melody: a plucked voice, one note a beat.
    beat_count = int(track.seconds / beat)
    for index in range(beat_count):
        note = track.melody[index % len(track.melody)]
        if note is None:
            continue
        step = 2 * math.pi * frequency(note, 440.0) / RATE
        start = int(index * beat * RATE)
        for i in range(min(int(beat * RATE * 1.5), count - start)):
            t = i / RATE
            decay = math.exp(-4.0 * t)
            out[start + i] += track.bright * decay * (math.sin(step * i) + 0.5 * math.sin(3 * step * i) * decay)
    # Fade the whole track in and out, so it starts and stops softly whenever the table cuts it.
    fade = int(0.6 * RATE)
    for i in range(min(fade, count)):
        out[i] *= i / fade
        out[count - 1 - i] *= i / fade
    return normalised(out)


MINOR = ((0, 3, 7), (-4, 0, 3), (-2, 2, 5), (-5, -1, 2))
TRACKS = (
    # Night: slow and low, minor.
    Track("TianHeiBGSound", 20.0, 66, MINOR, (0, None, 3, None, 7, None, 5, 3, 2, None, 0, None, -2, None, 0, None), 0.18),
    # Last words: a quiet, sad line.
    Track("YiYanBGSound", 12.0, 60, ((0, 3, 7), (-7, -4, 0), (-4, 0, 3), (-5, -2, 2)), (7, 5, 3, None, 2, 3, 0, None), 0.2),
    # The vote: a ticking, urgent figure.
    Track("TouPiaoBGSound", 12.0, 120, ((0, 3, 7), (1, 5, 8), (0, 3, 7), (-1, 2, 7)), (12, 12, 10, 12, 8, 7, 8, 10), 0.22),
    # The debate: tense, rising.
    Track("PKBGSound", 12.0, 108, ((0, 3, 7), (2, 5, 9), (3, 7, 10), (2, 5, 8)), (0, 3, 5, 7, 8, 7, 5, 3), 0.22),
    # Free speech: lighter, major.
    Track("ZiYouFaYanBGSound", 16.0, 96, ((3, 7, 10), (-2, 2, 5), (0, 3, 7), (-4, 0, 3)), (10, None, 12, 10, 7, None, 5, 7), 0.2),
)


# Effects -----------------------------------------------------------------------------------------

@dataclass(frozen=True)
class Effect:
    name: str
    seconds: float
    notes: tuple             # (start in s, Hz, decay a second): struck partials of the effect
    glide: float = 0.0       # how far each note falls in pitch over the effect, as a share


def render_effect(effect: Effect) -> array.array:
    count = int(effect.seconds * RATE)
    out = [0.0] * count
    for start, hz, decay in effect.notes:
        first = int(start * RATE)
        phase = 0.0
        for i in range(count - first):
            t = i / RATE
            step = 2 * math.pi * hz * (1 - effect.glide * t / effect.seconds) / RATE
            phase += step
            # A bell: the note with a quieter octave above, struck and dying away.
            attack = min(1.0, t / 0.002)
            out[first + i] += attack * math.exp(-decay * t) * (math.sin(phase) + 0.35 * math.sin(2 * phase))
    # The last few milliseconds fade out, so no effect ends on a click.
    fade = min(count, int(0.006 * RATE))
    for i in range(fade):
        out[count - 1 - i] *= i / fade
    return normalised(out)


EFFECTS = (
    # A button tapped: a short wooden click.
    Effect("EffectTap", 0.044, ((0.0, 1500.0, 90.0),), glide=0.35),
    # A prompt shown: two soft chimes, the second higher.
    Effect("EffectPrompt", 0.4, ((0.0, 987.8, 9.0), (0.12, 1318.5, 9.0))),
    # A gift sent: a bright rising sparkle.
    Effect("EffectGift", 0.8, ((0.0, 1046.5, 6.0), (0.1, 1318.5, 6.0), (0.2, 1568.0, 6.0),
                               (0.3, 2093.0, 5.0), (0.3, 2637.0, 7.0))),
)


def write_effect(effect: Effect, folder: Path) -> tuple[str, str, int]:
    samples = render_effect(effect)
    write_wave(folder / f"{effect.name}.wav", samples)
    return effect.name, "effect", len(samples) * 1000 // RATE


def write_track(track: Track, folder: Path) -> tuple[str, str, int]:
    samples = render(track)
    write_wave(folder / f"{track.name}.wav", samples)
    return track.name, "music", len(samples) * 1000 // RATE


def main(argv: list[str]) -> int:
    if len(argv) != 1:
        print("usage: soundgen.py <output folder>", file=sys.stderr)
        return 2
    if shutil.which("espeak-ng") is None:
        print("soundgen: espeak-ng is not installed (scripts/setup.sh installs it)", file=sys.stderr)
        return 1
    out = Path(argv[0])
    out.mkdir(parents=True, exist_ok=True)
    index = []
    with ProcessPoolExecutor() as pool:
        tracks = [pool.submit(write_track, track, out) for track in TRACKS]
        tracks += [pool.submit(write_effect, effect, out) for effect in EFFECTS]
        with tempfile.TemporaryDirectory() as scratch:
            for name, words in read_cues(CUES_FILE) + seat_cues():
                samples = speak(words, Path(scratch))
                write_wave(out / f"{name}.wav", samples)
                index.append((name, "speech", len(samples) * 1000 // RATE))
        index += [track.result() for track in tracks]
    (out / INDEX_FILE).write_text("".join(f"{n}\t{k}\t{ms}\n" for n, k, ms in sorted(index)), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
