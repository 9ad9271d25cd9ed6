#!/usr/bin/python3
"""The sample's game server, on the loopback address. It tells its clock at login, picks the fish for each cast and
counts the catches. It takes any token that is not empty and believes the client's results, which a real one would
check."""
import argparse
import collections
import json
import pathlib
import random
import sys
import time

import framing

HERE = pathlib.Path(__file__).resolve().parent
TABLES_FILE = HERE.parent / "tables/elementdata.json"
game = framing.load_thrift(HERE / "Game.thrift")
Id = game.GameMsgID
TABLES = {}
SECONDS_A_DAY = 86400

catches = collections.Counter()


class Conversation:
    """With one client, which is dropped when it speaks out of turn."""

    def __init__(self, connection, seed, only_fish):
        self.connection = connection
        self.chance = random.Random(seed)
        self.only_fish = only_fish
        self.user = None
        self.hooked = False

    def run(self):
        for frame in self.connection:
            if frame.id == Id.CS_LOGIN:
                self.on_login(framing.decode(game.CSLogin, frame.body))
            elif frame.id == Id.CS_CAST and self.user:
                self.on_cast(framing.decode(game.CSCast, frame.body))
            elif frame.id == Id.CS_FINISH and self.hooked:
                self.on_finish(framing.decode(game.CSFinish, frame.body))
            else:
                raise framing.ProtocolError(f"message {frame.id} is out of turn")

    def on_login(self, login):
        if not login.userId or not login.token:
            raise framing.ProtocolError("a login without an account")
        self.user = login.userId
        self.connection.send(Id.SC_LOGIN, game.SCLogin(catches[self.user], int(time.time()) % SECONDS_A_DAY))

    def on_cast(self, cast):
        if all(fishery["tpId"] != cast.fisheryId for fishery in TABLES["fisheries"]):
            raise framing.ProtocolError(f"there is no fishery {cast.fisheryId}")
        fish = self.chance.choice([fish for fish in TABLES["fish"] if self.only_fish in (None, fish["tpId"])])
        grams = self.chance.randint(fish["minGrams"], fish["maxGrams"])
        self.hooked = True
        self.connection.send(Id.SC_BITE, game.SCBite(fish["tpId"], self.chance.getrandbits(31), grams))

    def on_finish(self, finish):
        self.hooked = False
        catches[self.user] += bool(finish.caught)
        self.connection.send(Id.SC_SCORE, game.SCScore(catches[self.user]))


def check_weights(path, row, fish):
    """A cast draws whole grams from minGrams to maxGrams, which a row must allow; the row is counted from 0."""
    least, most = fish["minGrams"], fish["maxGrams"]
    where = f"game_server.py: {path}: the row {row} of \"fish\" (tpId {fish['tpId']})"
    if type(least) is not int or type(most) is not int:
        sys.exit(f"{where} needs whole numbers of grams, not {least!r} and {most!r}")
    if least > most:
        sys.exit(f"{where} has a minGrams of {least}, above its maxGrams of {most}")


def load_tables(path):
    """The fisheries and the fish, with the members that the server reads; a damaged file ends it in one line."""
    try:
        tables = json.loads(path.read_bytes())
        for row, fish in enumerate(tables["fish"]):
            check_weights(path, row, fish)
        for fishery in tables["fisheries"]:
            fishery["tpId"]
        return tables
    except (OSError, ValueError, KeyError, TypeError) as error:
        sys.exit(f"game_server.py: {path} cannot be read: {type(error).__name__}: {error}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=0, help="by default the system picks one")
    parser.add_argument("--seed", type=int, help="gives every connection the same fish in the same order")
    parser.add_argument("--fish", type=int, help="the tpId of the only fish that bites")
    arguments = parser.parse_args()
    TABLES.update(load_tables(TABLES_FILE))
    if arguments.fish is not None and all(fish["tpId"] != arguments.fish for fish in TABLES["fish"]):
        sys.exit(f"game_server.py: the table \"fish\" has no row {arguments.fish}")
    framing.serve(lambda connection: Conversation(connection, arguments.seed, arguments.fish).run(), arguments.port)


if __name__ == "__main__":
    main()
