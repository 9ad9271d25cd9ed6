#!/usr/bin/python3
"""Replays the recorded battles with tidewake-match and compares each one's digest of every step's raw units,
and its summary, with those recorded on x86-64. Run under an emulator, it shows that another machine plays
the same battles to the last unit."""

import argparse
import pathlib
import subprocess
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parents[3]

# The sample's fish, each played by itself and by a list of command bytes, each byte held for ten steps.
# fishery, fish, seed, how it is played, the summary's result and time, and the digest.
RECORDINGS = [
    ("1", "1", "1", ["--auto"], "SUCCESS 560 ms", "884eab47c0e5d663"),
    ("1", "2", "7", ["--auto"], "SUCCESS 560 ms", "884eab47c0e5d663"),
    ("1", "3", "4294967295", ["--auto"], "SUCCESS 560 ms", "884eab47c0e5d663"),
    ("1", "1", "2", ["17 17 14 43 23 08 0B"], "SUCCESS 560 ms", "6d9f401d48660d8a"),
    ("1", "2", "3", ["82 0F 0F 80"], "SUCCESS 720 ms", "71a85d27c4623517"),
    ("1", "3", "5", ["00 03 44 02"], "SUCCESS 720 ms", "7161a0ba3c90daa3"),
    ("1", "2", "6", ["80", "--max-frames", "9"], " 360 ms", "eb9e07d126057bf4"),
]


def run(emulator, program, *arguments):
    command = ([emulator] if emulator else []) + [program, *arguments]
    done = subprocess.run(command, capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed with status {done.returncode}:\n{done.stdout}{done.stderr}")
    return done.stdout


def field(output, name):
    for line in output.splitlines():
        if line.startswith(name + ":"):
            return line[len(name) + 1:].strip()
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--emulator", default="", help="runs the programs, as qemu-aarch64 does")
    parser.add_argument("--record", action="store_true", help="prints the rows of RECORDINGS anew")
    parser.add_argument("match")
    parser.add_argument("pack")
    arguments = parser.parse_args()

    failures = 0
    with tempfile.TemporaryDirectory(prefix="tidewake-battles-") as folder:
        folder = pathlib.Path(folder)
        run(arguments.emulator, arguments.pack, "table", str(SOURCE / "sample/tables/elementdata.json"),
            str(folder / "elementdata.dpc"))
        for number, (fishery, fish, seed, play, result, digest) in enumerate(RECORDINGS):
            if not play[0].startswith("--"):
                held = bytes.fromhex(play[0])
                commands = folder / f"commands-{number}"
                commands.write_bytes(bytes(held[step // 10 % len(held)] for step in range(3000)))
                play = ["--commands", str(commands), *play[1:]]
            output = run(arguments.emulator, arguments.match, "--data", str(folder), "--fishery", fishery,
                         "--fish", fish, "--seed", seed, "--digest", *play)
            got = (f"{field(output, 'Result')} {field(output, 'Time')}", field(output, "Digest"))
            if arguments.record:
                print(f'    ("{fishery}", "{fish}", "{seed}", {RECORDINGS[number][3]!r}, "{got[0]}", "{got[1]}"),')
            elif got != (result, digest):
                failures += 1
                print(f"battle {number} (fishery {fishery}, fish {fish}, seed {seed}, {' '.join(play)}) gave "
                      f"{got}, not {(result, digest)}")
    if failures:
        sys.exit(f"{failures} of {len(RECORDINGS)} battles differ from their recordings")
    print(f"{len(RECORDINGS)} battles replayed to the last unit")


if __name__ == "__main__":
    main()
