"""A test driver for the automation server of `tidewake --headless`, on Python's standard library alone.

    automation_driver.py TIDEWAKE PACKAGE DATA CHECK...
    automation_driver.py --ports REQUEST_PORT PUSH_PORT DATA CHECK...

starts the program with automation on port 0, or drives one that runs already, runs each named check against it
and ends what it started. Prints one line per failed check and exits non-zero if any failed.
"""

import base64
import json
import queue
import socket
import struct
import subprocess
import sys
import threading
import time

PATIENCE = 60


class Game:
    def __init__(self, program, package, data):
        self.process = subprocess.Popen(
            [program, "--package", package, "--data", data, "--headless", "--automation", "0"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, encoding="utf-8", errors="replace")
        self.lines = []
        self.changed = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()
        self.wait_for(lambda: len(self._ports()) == 2 or None)
        self.port, self.push_port = self._ports()

    def _read(self):
        for line in self.process.stdout:
            with self.changed:
                self.lines.append(line.rstrip("\n"))
                self.changed.notify_all()

    def _ports(self):
        marker = "Tcp server started and listening at "
        return [int(line.split(marker)[1]) for line in self.lines if marker in line]

    def wait_for(self, found, seconds=PATIENCE):
        end = time.monotonic() + seconds
        with self.changed:
            while True:
                result = found()
                if result:
                    return result
                left = end - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    raise AssertionError("gave up waiting; the log:\n" + "\n".join(self.lines[-40:]))
                self.changed.wait(min(left, 0.2))

    def logged(self, text):
        with self.changed:
            return any(text in line for line in self.lines)

    def end(self):
        self.process.terminate()
        status = self.process.wait(PATIENCE)
        if status != 0:
            raise AssertionError(f"tidewake ended with {status}")


class RunningGame:
    """A game that someone else started, of which only the ports are known."""

    def __init__(self, port, push_port, data):
        self.port, self.push_port, self.data = int(port), int(push_port), data

    def end(self):
        pass


class Channel:
    def __init__(self, port):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=PATIENCE)
        self.pending = b""

    def send_raw(self, data):
        self.socket.sendall(data)

    def send(self, message, pieces=1):
        body = message if isinstance(message, bytes) else json.dumps(message).encode()
        frame = struct.pack("<i", len(body)) + body
        step = max(1, len(frame) // pieces)
        cuts = [frame[i:i + step] for i in range(0, step * (pieces - 1), step)] + [frame[step * (pieces - 1):]]
        for cut in cuts:
            self.socket.sendall(cut)
            time.sleep(0.05)

    def receive_raw(self):
        """The next frame's body as bytes, or None once the game has closed the connection."""
        while len(self.pending) < 4 or len(self.pending) < 4 + struct.unpack("<i", self.pending[:4])[0]:
            data = self.socket.recv(65536)
            if not data:
                return None
            self.pending += data
        length = struct.unpack("<i", self.pending[:4])[0]
        body, self.pending = self.pending[4:4 + length], self.pending[4 + length:]
        return body

    def receive(self):
        body = self.receive_raw()
        if body is None:
            raise AssertionError("the game closed the connection")
        return json.loads(body.decode("ascii"))

    def closed_by_peer(self, seconds=10):
        self.socket.settimeout(seconds)
        try:
            return self.socket.recv(1) == b""
        except ConnectionResetError:
            return True
        except socket.timeout:
            return False

    def name(self):
        """As the game names the connection in its log."""
        address, port = self.socket.getsockname()[:2]
        return f"{address}:{port}"

    def close(self):
        self.socket.close()


def call(channel, method, params=None, ident=1):
    request = {"jsonrpc": "2.0", "method": method, "id": ident}
    if params is not None:
        request["params"] = params
    channel.send(request)
    reply = channel.receive()
    if reply.get("id") != ident:
        raise AssertionError(f"the reply to {method} has the id {reply.get('id')!r}")
    return reply


def result(channel, method, params=None):
    reply = call(channel, method, params)
    if "error" in reply:
        raise AssertionError(f"{method} failed: {reply['error']}")
    return reply["result"]


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def wait_for_push(channel, text):
    """Pushes until the one that carries the text; every push is a message with a UUID."""
    while True:
        push = channel.receive()
        check(push.get("jsonrpc") == "2.0" and len(push.get("id", "")) == 36, f"a push looks like {push}")
        if text in push["msg"]:
            return push


def check_requests(game):
    channel = Channel(game.port)
    channel.send({"jsonrpc": "2.0", "method": "GetSDKVersion", "id": "split"}, pieces=3)
    check(channel.receive() == {"jsonrpc": "2.0", "id": "split", "result": 6}, "the split request's reply")

    bodies = [json.dumps({"method": "GetCorvidInfo", "id": ident}).encode() for ident in ("a", 7)]
    bodies.append(json.dumps({"method": "GetCorvidInfo"}).encode())
    channel.send_raw(b"".join(struct.pack("<i", len(body)) + body for body in bodies))
    ids = [channel.receive()["id"] for _ in bodies]
    check(ids == ["a", 7, None], f"three requests in one segment came back with the ids {ids}")

    channel.socket.settimeout(1)
    try:
        extra = channel.receive_raw()
        raise AssertionError(f"a further reply came: {extra}")
    except socket.timeout:
        channel.socket.settimeout(PATIENCE)

    unknown = call(channel, "NoSuchCommand", [])
    check(unknown["error"]["code"] == 1 and "NoSuchCommand" in unknown["error"]["message"], f"{unknown}")
    refused = call(channel, "SetTimeScale", [200])
    check("error" in refused and refused["error"]["code"] == 1, f"a time scale of 200 gave {refused}")
    check(call(channel, "SetTimeScale", [1]).get("result", "absent") is None, "a time scale of 1")
    check(call(channel, "isVRSupported", [])["error"]["message"].endswith("VR is not supported"), "VR")
    channel.close()


def check_ascii(game):
    channel = Channel(game.port)
    channel.send({"method": "Dump", "params": [True], "id": 1})
    body = channel.receive_raw()
    check(all(byte < 128 for byte in body), "a reply holds bytes beyond ASCII")
    check(b"\\ud83d\\ude00" in body, "the character beyond the BMP is no surrogate pair")
    tree = json.loads(body)["result"]
    names = [node["name"] for scene in tree["scenes"] for node in scene["objects"]]
    check("\u6807\u7b7e\U0001F600" in names, f"the dump's objects are {names}")
    channel.close()


def check_pushes(game):
    requests = Channel(game.port)
    first = Channel(game.push_port)
    first.send(b"line-before-the-switch")
    game.wait_for(lambda: game.logged("line-before-the-switch"))
    check(result(requests, "SetSendLogFlag", [True]) is None, "SetSendLogFlag")
    first.send(b"line-after-the-switch")
    push = wait_for_push(first, "line-after-the-switch")
    check("line-before-the-switch" not in push["msg"], "a line from before the switch was pushed")

    second = Channel(game.push_port)
    game.wait_for(lambda: game.logged(f"{second.name()} has connected."))
    gone = first.name()
    first.close()
    game.wait_for(lambda: game.logged(f"{gone} has disconnected."))
    second.send(b"line-for-the-second")
    wait_for_push(second, "line-for-the-second")
    result(requests, "SetSendLogFlag", [False])
    second.close()
    requests.close()


def check_bad_frames(game):
    survivor = Channel(game.port)
    for announced in (struct.pack("<i", -1), struct.pack("<i", 2 ** 30)):
        bad = Channel(game.port)
        bad.send_raw(announced + b"{")
        check(bad.closed_by_peer(), f"a frame announcing {struct.unpack('<i', announced)[0]} bytes kept its link")
        check(result(survivor, "GetCorvidInfo") == "v1.0", "the other client was not answered")
        bad.close()
    survivor.send(b"this is not JSON")
    check(result(survivor, "GetSDKVersion") == 6, "a malformed message stopped the next one")
    survivor.close()


def poll(what, seconds=PATIENCE):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = what()
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError("gave up waiting")


def check_sample(game):
    """The sample's HUD: its language button by path and id, a click on it, a snippet and a screenshot."""
    channel = Channel(game.port)
    label = [{"locator": "Hud>Safe>Language>Label"}]
    button = [{"locator": "Hud>Safe>Language"}]
    before = poll(lambda: (result(channel, "GetText", [label]) or [[]])[0])[0]
    ident = result(channel, "GetObjectId", [button])[0][0]
    check(result(channel, "GetTextById", [[ident], "Label"]) == [[before]], "the label by id")
    check(result(channel, "GetNameById", [[ident], ""]) == [["Language"]], "the button by id")
    (x, y), = result(channel, "GetPosition", [button])[0]
    (w, h), = result(channel, "GetSize", [button])[0]
    check(0 < x < 1 and 0 < y < 1 and 0 < w < 1 and 0 < h < 1, f"the button at {x}, {y} of {w} by {h}")

    check(result(channel, "ClickButton", [button]) is None, "ClickButton")
    after = poll(lambda: result(channel, "GetText", [label])[0][0] != before and result(channel, "GetText", [label]))
    check(after[0][0] != before, f"the language stayed {before}")
    # Touches by id, with no focus, land on the button's centre, whatever corner it is pinned at: each one
    # switches the language, so two bring it back to where the click left it.
    shown = after[0][0]
    for _ in range(2):
        check(result(channel, "RayInputById", [[ident], "", "click"]) is None, "RayInputById")
        previous = shown
        shown = poll(lambda: [text for [text] in result(channel, "GetText", [label]) if text != previous])[0]
    check(shown == after[0][0], f"two touches left the language at {shown}")

    check(result(channel, "LuaConsole", [["Engine.Graphics.SaveScreenshot('reference.png')"]]) is None, "LuaConsole")
    width, height = result(channel, "GetScreenSize")
    centre_x, centre_y = round(x * width), round((1 - y) * height)
    shot, kind = result(channel, "Screenshot", [centre_x, centre_y, 16, 8])
    check(kind == "jpg", kind)
    with open(f"{game.data}/shot.jpg", "wb") as file:
        file.write(base64.b64decode(shot))
    print(f"SHOT {centre_x} {centre_y}", flush=True)

    refused = call(channel, "SetTimeScale", [-1])
    check(refused.get("error", {}).get("code") == 1, f"a time scale of -1 gave {refused}")
    channel.close()


CHECKS = {name[len("check_"):]: value for name, value in globals().items() if name.startswith("check_")}


def main():
    first, second, data, *names = sys.argv[2:] if sys.argv[1] == "--ports" else sys.argv[1:]
    game = RunningGame(first, second, data) if sys.argv[1] == "--ports" else Game(first, second, data)
    failed = 0
    for name in names:
        try:
            CHECKS[name](game)
        except Exception as error:  # one check's failure is reported and the others still run
            failed += 1
            print(f"FAILED {name}: {type(error).__name__}: {error}")
    game.end()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
