#!/usr/bin/python3
"""Makes the sample's models, pictures and sounds anew. They are checked in, so run this only after changing it."""

import argparse
import importlib
import pathlib
import sys

SUBJECTS = ["angler", "avatar", "fish", "grading", "hud", "opening", "scenery", "sounds", "tackle", "update_screen", "weather"]

sys.dont_write_bytecode = True
parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("--only", choices=SUBJECTS, action="append", help="by default all are made")
for subject in parser.parse_args().only or SUBJECTS:
    importlib.import_module(subject).make(pathlib.Path(__file__).resolve().parents[1])
