#!/usr/bin/env python3
"""Renders content/sound/scores/ to the Ogg files beside it. See docs/sound.md.

    tools/sound/render.py [NAME...]     every sound, or those named, such as BGM/BGM_bei

Needs the Debian packages abcmidi, fluidsynth, fluid-soundfont-gm and sox. The results are committed, so building and
playing the game need none of them.
"""

import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

from phrasing import phrased

SOUNDS = Path(__file__).resolve().parents[2] / "content" / "sound"
SCORES = SOUNDS / "scores"
SOUND_BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
# Leaves room for the encoder's overshoot, and for an effect on top of the music.
PEAK_CEILING_DB = -3
HEADROOM_DB = -18


@dataclass
class Layer:
    start: float
    gain: float
    source: list[str]
    effects: list[str]


@dataclass
class Sound:
    name: str
    level: float
    loops: bool
    layers: list[Layer] = field(default_factory=list)


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    output = result.stdout + result.stderr
    if result.returncode != 0 or re.search(r"error|warning|clipped", output, re.IGNORECASE):
        sys.exit(f"{' '.join(map(str, command))}\n{output}")
    return output


def sox(*arguments):
    # -R seeds the noise, so that an unchanged sound renders the same.
    return run("sox", "-R", *arguments)


def measure(file, figure):
    return float(re.search(rf"{figure} dB\s+(\S+)", sox(file, "-n", "stats"))[1])


def read_mix():
    sounds = []
    for line in (SCORES / "mix.txt").read_text().splitlines():
        words = line.partition("#")[0].split()
        if words and line[0].isspace():
            bar = words.index("|")
            sounds[-1].layers.append(Layer(float(words[0]), float(words[1]), words[2:bar], words[bar + 1:]))
        elif words:
            sounds.append(Sound(words[0], float(words[1]), words[2:] == ["loop"]))
    return sounds


def seconds_of(score):
    """The length of a score, whose voices must all have the same number of bars."""
    music = re.sub(r"%.*", "", score)
    bar_counts = {voice.count("|") for voice in music.split("\nV:")[1:]}
    if len(bar_counts) != 1:
        sys.exit(f"The voices of a score differ in length: {sorted(bar_counts)} bars.")
    bar = Fraction(re.search(r"^M:(\S+)", music, re.MULTILINE)[1])
    beat, per_minute = re.search(r"^Q:(\S+)=(\d+)", music, re.MULTILINE).groups()
    return float(bar_counts.pop() * bar / Fraction(beat) * 60 / int(per_minute))


def perform(score, folder):
    text, midi, wave = (folder / f"performance.{kind}" for kind in ("abc", "mid", "wav"))
    text.write_text(score)
    run("abc2midi", text, "-o", midi)
    midi.write_bytes(phrased(midi.read_bytes()))
    run("fluidsynth", "-niq", "-R0", "-C0", "-g", 0.3, "-r", RATE, "-O", "s32", "-F", wave, SOUND_BANK, midi)
    return wave


def render_layer(layer, target):
    kind, *arguments = layer.source
    if kind == "score":
        source = [perform((SCORES / arguments[0]).read_text(), target.parent), target]
    elif kind == "notes":
        program, notes = arguments
        voice = "channel 10" if program == "drums" else f"program {program}"
        score = f"X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI {voice}\n%%MIDI control 64 127\n{notes}\n"
        source = [perform(score, target.parent), target]
    else:
        source = ["-r", RATE, "-n", "-b", 32, "-c", 2, target, *layer.source, "gain", HEADROOM_DB]
    sox(*source, *layer.effects, "gain", "-n", HEADROOM_DB + layer.gain, "pad", layer.start)


def mix(parts, target, *effects):
    inputs = [word for part in parts for word in ("-v", 1, part)]
    sox(*(["-m"] if len(parts) > 1 else []), *inputs, target, *effects)


def render(sound, folder):
    layers = [folder / f"layer{index}.wav" for index in range(len(sound.layers))]
    for layer, file in zip(sound.layers, layers):
        render_layer(layer, file)
    mixed, tail, master = (folder / f"{name}.wav" for name in ("mixed", "tail", "master"))
    mix(layers, mixed, "highpass", 35)

    if sound.loops:
        # What rings on past the last bar is laid under the first, so the seam is just another bar line.
        end = f"{round(seconds_of((SCORES / sound.layers[0].source[1]).read_text()) * RATE)}s"
        sox(mixed, tail, "trim", end)
        mix([mixed, tail], master, "trim", 0, end)
    else:
        sox(mixed, master, "channels", 1, "gain", "-n", -6, "silence", 1, "1s", "-50d",
            "reverse", "silence", 1, "1s", "-54d", "fade", 0.02, "reverse")

    loudness = measure(master, "RMS lev" if sound.loops else "RMS Pk")
    gain = min(sound.level - loudness, PEAK_CEILING_DB - measure(master, "Pk lev"))
    target = SOUNDS / f"{sound.name}.ogg"
    sox(master, "-C", 4, "--comment", "", target, "gain", gain)
    seconds = float(run("soxi", "-D", target))
    print(f"{sound.name:22} {seconds:6.2f} s  level {loudness + gain:5.1f} dB  peak {measure(target, 'Pk lev'):5.1f} dB")


def main(names):
    sounds = {sound.name: sound for sound in read_mix()}
    if unknown := set(names) - set(sounds):
        sys.exit(f"Not in mix.txt: {', '.join(sorted(unknown))}")
    for name in names or sounds:
        with tempfile.TemporaryDirectory() as folder:
            render(sounds[name], Path(folder))


if __name__ == "__main__":
    main(sys.argv[1:])
