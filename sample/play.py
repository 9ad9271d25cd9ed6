#!/usr/bin/python3
"""Packs the sample, starts its servers and opens the client. Without a display, it plays one cast by itself and saves
pictures of it. Whatever it has started stops with it."""

import argparse
import contextlib
import fcntl
import json
import os
import pathlib
import signal
import subprocess
import sys
import threading

SAMPLE = pathlib.Path(__file__).resolve().parent
ADDRESS = "127.0.0.1"
TOUR_SEED = 7
STOP_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


@contextlib.contextmanager
def running(command, **options):
    """The child has a session of its own, so that Ctrl-C reaches only this script, which stops the children last to
    first. Should this script be killed outright, setpriv sees to it that they follow."""
    with subprocess.Popen(["setpriv", "--pdeathsig", "TERM", *command], start_new_session=True, **options) as child:
        try:
            yield child
        finally:
            child.terminate()
            try:
                child.wait(10)
            except subprocess.TimeoutExpired:
                child.kill()


def server(name, *arguments):
    return running([sys.executable, "-B", SAMPLE / f"servers/{name}_server.py", *arguments],
                   stdout=subprocess.PIPE, text=True)


class Stopped(Exception):
    """A signal asked this script to stop."""

    def __init__(self, number):
        super().__init__(signal.Signals(number).name)
        self.number = number


PICTURES = ("privacy", "opening", "update", "notice", "rain", "battle", "flight", "landed", "catch", "list", "debug",
            "reflection", "underwater")


def port_of(child, name):
    line = child.stdout.readline()
    if not line.startswith("listening on "):
        # The server has said why on its standard error.
        sys.exit(f"play.py: the {name} server did not start")
    # A full pipe would block the server.
    threading.Thread(target=sys.stdout.writelines, args=[open(os.dup(child.stdout.fileno()))], daemon=True).start()
    return int(line.split()[-1])


def has_display():
    return any(map(os.environ.get, ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")))


def play(programs, folder, fish):
    packed, data, touring = folder / "packed", folder / "data", not has_display()
    data.mkdir(parents=True, exist_ok=True)
    if touring:
        print("There is no display, so the game plays one cast by itself and takes pictures.", flush=True)

    with contextlib.ExitStack() as children:
        # The resource server reads nothing at start; the packer checks the tables before the game server reads them.
        resource_port = port_of(children.enter_context(server("resource", packed / "server")), "resource")
        packer = children.enter_context(running(
            [programs / "tidewake-pack", "content", SAMPLE, packed, "--server", f"http://{ADDRESS}:{resource_port}/"]))
        if packer.wait() != 0:
            return 1
        game_options = ([f"--seed={TOUR_SEED}"] if touring else []) + ([f"--fish={fish}"] if fish is not None else [])
        game_port = port_of(children.enter_context(server("game", *game_options)), "game")
        chat_port = port_of(children.enter_context(server("chat")), "chat")

        launch = {"game": {"address": ADDRESS, "port": game_port}, "chat": {"address": ADDRESS, "port": chat_port},
                  "notice": f"http://{ADDRESS}:{resource_port}/notice/"}
        (data / "launch.json").write_text(json.dumps(launch | ({"autoplay": "Tour"} if touring else {})))
        command = [programs / "tidewake", "--package", packed / "package", "--data", data]
        # The start as the file system tells time, which may lag the system's clock by a tick.
        mark = data / "play.started"
        mark.touch()
        started = mark.stat().st_mtime_ns
        client = children.enter_context(running(command + ["--headless"] * touring, stdout=subprocess.PIPE,
                                                stderr=subprocess.STDOUT, text=True, errors="replace"))
        log = Log(client.stdout)
        try:
            status = client.wait()
            log.join()
            if touring and log.first_error and status == 0:
                # The tour may play on past an error that a listener or a coroutine logged; nobody saw it.
                print(f"play.py: the tour logged an error: {log.first_error}", file=sys.stderr, flush=True)
                status = 1
        except Stopped as stopped:
            # The client stops in good order on SIGTERM; a run that was stopped says so in its status all the same.
            client.terminate()
            try:
                client.wait(10)
            except subprocess.TimeoutExpired:
                client.kill()
                client.wait()
            print(f"play.py: stopped by {stopped}", file=sys.stderr, flush=True)
            status = -stopped.number
        finally:
            if touring:
                list_pictures(data, started)
    return status if status >= 0 else 128 - status


class Log(threading.Thread):
    """Passes the client's log on line by line, and keeps the first line logged at the error level."""

    def __init__(self, lines):
        super().__init__(daemon=True)
        self.lines, self.first_error = lines, None
        self.start()

    def run(self):
        for line in self.lines:
            sys.stdout.write(line)
            sys.stdout.flush()
            if self.first_error is None and line.startswith("E "):
                self.first_error = line[2:].rstrip()


def list_pictures(data, started):
    """Only this run's pictures: those of an earlier run may still lie in the data folder. The consent screen shows
    only at the first start, and a tour that ended early took fewer."""
    pictures = [path for path in (data / f"{name}.png" for name in PICTURES)
                if path.exists() and path.stat().st_mtime_ns >= started]
    if pictures:
        print("\nPictures:", *pictures, sep="\n  ", flush=True)


def hold_lock(folder):
    """Two plays in one folder would share the packed sample and the data. The lock goes with this process, however
    it ends, and its children do not inherit it."""
    folder.mkdir(parents=True, exist_ok=True)
    lock = open(folder / "play.lock", "w")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        sys.exit(f"play.py: another play is running in {folder}; wait for it, or give this one a folder of its own "
                 "with --folder")
    return lock


def stop(number, _):
    for each in STOP_SIGNALS:
        signal.signal(each, signal.SIG_IGN)
    raise Stopped(number)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=pathlib.Path, help="the build folder")
    parser.add_argument("--folder", type=pathlib.Path,
                        help="for the packed sample and its data; by default BUILD/sample")
    parser.add_argument("--fish", type=int, metavar="TPID", help="the tpId of the only fish that bites")
    arguments = parser.parse_args()
    build = arguments.build.resolve()
    if not (build / "bin/tidewake").is_file():
        parser.error(f"{build} has no bin/tidewake; ./dev run builds it")
    folder = (arguments.folder or build / "sample").resolve()
    lock = hold_lock(folder)
    for number in STOP_SIGNALS:
        signal.signal(number, stop)
    try:
        status = play(build / "bin", folder, arguments.fish)
    except Stopped as stopped:
        print(f"play.py: stopped by {stopped}", file=sys.stderr)
        status = 128 + stopped.number
    lock.close()
    sys.exit(status)


if __name__ == "__main__":
    main()
