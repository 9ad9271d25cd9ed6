"""The opening video, which plays before the update screen. opening.cpp paints and encodes it."""

import pathlib
import subprocess
import tempfile

HERE = pathlib.Path(__file__).resolve().parent


def make(sample):
    with tempfile.TemporaryDirectory() as folder:
        program = pathlib.Path(folder) / "opening"
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "libavformat", "libavcodec", "libavutil"],
                               check=True, capture_output=True, text=True).stdout.split()
        subprocess.run(["c++", "-O2", "-std=c++20", HERE / "opening.cpp", "-o", program, *flags], check=True)
        target = sample / "package/Opening/Opening.mp4"
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run([program, target], check=True)
