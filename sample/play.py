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
import time

SAMPLE = pathlib.Path(__file__).resolve().parent
ADDRESS = "127.0.0.1"
TOUR_SEED = 7
STOP_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
# A headless tour touches this file in the data folder as its frames run, and says the line when it has finished.
ALIVE = "tour.alive"
TOUR_OVER = "I Tour: over"
# Seconds without a frame after which a tour counts as hung.
STALL_SECONDS = 30
# Seconds in which a start-up that logs nothing and downloads nothing counts as hung. Longer, since a request to a
# server that does not answer is silent until its time-out.
STARTUP_STALL_SECONDS = 60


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


@contextlib.contextmanager
def writing_in(folder):
    """A folder that cannot be written to ends the play with one line that names it."""
    try:
        yield
    except OSError as error:
        sys.exit(f"play.py: cannot write in {folder}: {error.strerror}")


def play(programs, folder, fish):
    packed, data, touring = folder / "packed", folder / "data", not has_display()
    with writing_in(data):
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
        command = [programs / "tidewake", "--package", packed / "package", "--data", data]
        # The start as the file system tells time, which may lag the system's clock by a tick.
        mark = data / "play.started"
        with writing_in(data):
            (data / "launch.json").write_text(json.dumps(launch | ({"autoplay": "Tour"} if touring else {})))
            mark.touch()
            (data / ALIVE).unlink(missing_ok=True)
        started = mark.stat().st_mtime_ns
        client = children.enter_context(running(command + ["--headless"] * touring, stdout=subprocess.PIPE,
                                                stderr=subprocess.STDOUT, text=True, errors="replace"))
        log = Log(client.stdout)
        try:
            status, failure = follow(client, log, Watch(data, log) if touring else None)
            if failure:
                print(f"play.py: {failure}", file=sys.stderr, flush=True)
        except Stopped as stopped:
            # The client stops in good order on SIGTERM; a run that was stopped says so in its status all the same.
            stop_client(client)
            print(f"play.py: stopped by {stopped}", file=sys.stderr, flush=True)
            status = -stopped.number
        finally:
            if touring:
                list_pictures(data, started)
    return status if status >= 0 else 128 - status


def follow(client, log, watch):
    """Waits for the client, and gives its status and why the play failed, or None. Nobody watches a headless tour,
    so it ends at its first error, or once the game has stopped: the client is stopped as by SIGTERM, which also
    fails a script stuck in a loop where it stands, and its log runs to the end."""
    while True:
        try:
            status = client.wait(0.2)
            break
        except subprocess.TimeoutExpired:
            pass
        if watch is None:
            continue
        failure = f"the tour logged an error: {log.first_error}" if log.first_error else watch.stalled()
        if failure:
            stop_client(client)
            log.join()
            return 1, failure
    # The client may log its error and end between two looks: why it ended is told by the whole log.
    log.join()
    failure = why_it_ended(status, log, touring=watch is not None)
    return (1 if failure and status == 0 else status), failure


def why_it_ended(status, log, touring):
    """None for a good end. Otherwise the first error logged, else the signal that killed the client, else its
    status."""
    if status == 0 and not touring:
        return None
    if log.first_error:
        # A tour may play on past an error that a listener or a coroutine logged; nobody saw it.
        return f"the {'tour' if touring else 'game'} logged an error: {log.first_error}"
    if status < 0:
        return f"the game was killed by {signal_name(-status)}"
    if status > 0:
        return f"the game ended with status {status}"
    # The client ends well on SIGTERM, whatever the tour had left to do.
    return None if log.tour_over else "the tour did not finish"


def signal_name(number):
    try:
        return signal.Signals(number).name
    except ValueError:
        return f"signal {number}"


def stop_client(client):
    client.terminate()
    try:
        client.wait(10)
    except subprocess.TimeoutExpired:
        client.kill()
        client.wait()


class Watch:
    """Tells a headless game that has stopped from one that is only slow. A tour touches ALIVE as its frames run;
    the log is no sign of them, since a tour may say nothing for a long while. Before the tour has begun, the start-up
    shows its life by its log and by the update's downloads, which grow in the data folder's Temp/ while nothing is
    logged. Each gives why it counts the game as stopped, or None."""

    def __init__(self, data, log):
        self.alive, self.downloads, self.log = data / ALIVE, data / "Temp", log
        self.sign, self.since = None, time.monotonic()

    def stalled(self):
        touched = modified(self.alive)
        if touched is not None:
            return self.unchanged(("tour", touched), STALL_SECONDS, f"the game made no frame for {STALL_SECONDS} s")
        return self.unchanged(("start-up", self.log.count, downloaded(self.downloads)), STARTUP_STALL_SECONDS,
                              f"the start-up logged nothing and downloaded nothing for {STARTUP_STALL_SECONDS} s")

    def unchanged(self, sign, seconds, failure):
        now = time.monotonic()
        if sign != self.sign:
            self.sign, self.since = sign, now
        return failure if now - self.since > seconds else None


def modified(path):
    try:
        return path.stat().st_mtime_ns
    except OSError:
        return None


def downloaded(folder):
    """Changes as files in the folder grow, come or go."""
    sizes = []
    for place, _, names in os.walk(folder):
        for path in (os.path.join(place, name) for name in names):
            with contextlib.suppress(OSError):
                sizes.append((path, os.stat(path).st_size))
    return sorted(sizes)


class Log(threading.Thread):
    """Passes the client's log on line by line, keeps the first line logged at the error level, and hears a tour say
    that it has finished."""

    def __init__(self, lines):
        super().__init__(daemon=True)
        self.lines, self.first_error, self.tour_over, self.count = lines, None, False, 0
        self.start()

    def run(self):
        for line in self.lines:
            sys.stdout.write(line)
            sys.stdout.flush()
            self.count += 1
            # The client starts a message's further lines with two blanks, so only its first line can begin so.
            if self.first_error is None and line.startswith("E "):
                self.first_error = line[2:].rstrip()
            self.tour_over = self.tour_over or line.startswith(TOUR_OVER)


def list_pictures(data, started):
    """The pictures that this run saved in the data folder, in the order taken: those of an earlier run may still lie
    there. Its folders hold what the client downloads and caches."""
    taken = [(taken, path) for path in data.glob("*.png") if (taken := modified(path)) is not None and taken >= started]
    pictures = [path for _, path in sorted(taken)]
    if pictures:
        print("\nPictures:", *pictures, sep="\n  ", flush=True)


def hold_lock(folder):
    """Two plays in one folder would share the packed sample and the data. The lock goes with this process, however
    it ends, and its children do not inherit it."""
    with writing_in(folder):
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
