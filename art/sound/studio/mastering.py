"""The last step of every sound's recipe: closes a loop, sets the loudness and encodes.

The gain depends on what the earlier steps rendered, so this runs as a program of its own, in the recipe's folder.

    mastering.py MIX_FILE MP3_FILE LOUDNESS LOOP_SAMPLES
"""

import subprocess
import sys

# Room for an effect, a voice and the music to sound at once.
PEAK_CEILING = -4
# The ear hears little of the bass and much of the treble.
EAR = ["highpass", "100", "treble", "4", "1500"]
WINDOW_SECONDS = 0.1


def sox(*arguments):
    """Runs SoX repeatably and returns what it reports."""
    return subprocess.run(["sox", "-R", *map(str, arguments)], check=True, stderr=subprocess.PIPE, text=True).stderr


def measure(file):
    """The peak of a file and the loudness of its loudest moment, both in decibels of full scale."""
    report = sox(file, "-n", "stats", *EAR, "pad", 0, 6 * WINDOW_SECONDS, "reverse", "stats", "-w", WINDOW_SECONDS)
    lines = report.splitlines()
    peaks = [float(line.split()[3]) for line in lines if line.startswith("Pk lev dB")]
    moments = [float(line.split()[3]) for line in lines if line.startswith("RMS Pk dB")]
    return peaks[0], moments[-1]


def folded(file, samples):
    """Lays whatever rings on after the loop's end over its start, where it would be heard on the next round."""
    sox(file, "tail.wav", "trim", f"{samples}s")
    sox("--combine", "mix", file, "tail.wav", "loop.wav", "trim", 0, f"{samples}s")
    return "loop.wav"


def main(mix, mp3, loudness, loop_samples):
    """Masters the mix. `loop_samples` is 0 for a sound that plays once."""
    if int(loop_samples):
        mix = folded(mix, loop_samples)
    peak, measured = measure(mix)
    sox(mix, "--bits", 16, "master.wav", "gain", min(float(loudness) - measured, PEAK_CEILING - peak))
    # LAME's header tells the player the exact length, so that a loop has no gap.
    subprocess.run(
        ["lame", "--quiet", "--noreplaygain", "-V", "3", "--resample", "44.1", "master.wav", mp3], check=True
    )


if __name__ == "__main__":
    main(*sys.argv[1:])
