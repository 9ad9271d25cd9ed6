"""Servers for the network tests.

    peer.py chat [MANNER...]   the sample's chat server, which treats its first clients in the given manners
    peer.py stream BYTES       exchanges so many bytes each way with stream.lua
    peer.py udp                echoes datagrams
"""
import pathlib
import random
import socket
import struct
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "sample/servers"))
import framing
from chat_server import Conversation, Id, chat

LOGIN_RESULT = framing.encode(chat.SCChatLoginMsg(chat.SystemNotify(code=0, msg="welcome")))
NOTIFY_FIELD = b"\x0c\x00\x0a"

# What a hostile server sends in place of the login result.
HOSTILE = {
    "noise": lambda: random.Random(1).randbytes(4096),
    "negative": lambda: framing.HEADER.pack(1, 0, 0, -1),
    "huge": lambda: framing.HEADER.pack(1, 0, 0, 2**31 - 1),
    "bomb": lambda: framing.pack(1, bytes(65 << 20), compress=True),
    "not-deflate": lambda: framing.HEADER.pack(1, 1, 0, 4) + b"\xff" * 4,
    "cut-deflate": lambda: framing.HEADER.pack(1, 1, 0, 4) + framing.pack(1, b"abcdefgh", True)[14:18],
    "cut-struct": lambda: framing.pack(Id.SC_LOGIN, LOGIN_RESULT[:-5]),
    "no-notify": lambda: framing.pack(Id.SC_LOGIN, b"\0"),
    "long-string": lambda: framing.pack(Id.SC_LOGIN, NOTIFY_FIELD + struct.pack(">bhi", 11, 3, 2**31 - 1)),
    "long-list": lambda: framing.pack(Id.SC_LOGIN, NOTIFY_FIELD + struct.pack(">bhbi", 15, 2, 12, 2**31 - 1)),
    "deep": lambda: framing.pack(Id.SC_LOGIN, b"\x0c\x00\x01" * 300_000),
}


class Misbehaving(Conversation):
    def __init__(self, connection, manner):
        super().__init__(connection, token="another" if manner == "refuse" else None)
        self.manner = manner

    def run(self):
        if self.manner != "close":
            super().run()

    def on_login(self, login):
        if self.manner in HOSTILE:
            self.connection.socket.sendall(HOSTILE[self.manner]())
        elif self.manner != "ignore-login":
            super().on_login(login)

    def on_ping(self, ping):
        if self.manner != "ignore-pings":
            super().on_ping(ping)

    def on_line(self, line):
        print("line", line, flush=True)
        super().on_line(line)


def chat_peer(*manners):
    remaining = iter(manners)
    framing.serve(lambda connection: Misbehaving(connection, next(remaining, None)).run())


ACKNOWLEDGEMENT = -1


def stream_bodies(total):
    """Body k travels under id k. stream.lua computes the same."""
    state, pattern = 1, bytearray()
    for _ in range(1 << 18):
        state = state * 16807 % 2147483647
        pattern.append(state % 256)
    pattern, k = bytes(pattern), 0
    while total > 0:
        size = min(total, k * 7919 % (150_000 if k % 3 == 0 else 300))
        start = k * 104729 % 100_000
        yield pattern[start : start + size]
        total, k = total - size, k + 1


def stream_peer(total):
    def converse(connection):
        lock = threading.Lock()

        def write():
            chance = random.Random(2)
            for k, body in enumerate(stream_bodies(int(total))):
                rest = memoryview(framing.pack(k, body, compress=chance.random() < 0.1))
                with lock:
                    while rest:
                        size = chance.choice((1, 5, 13, 1000, 30_000, 200_000))
                        connection.socket.sendall(rest[:size])
                        rest = rest[size:]

        writer = threading.Thread(target=write, daemon=True)
        writer.start()
        for k, body in enumerate(stream_bodies(int(total))):
            if k % 100 == 0:
                time.sleep(0.01)
            if connection.receive() != (k, body, 0):
                raise framing.ProtocolError(f"message {k} is not as it was sent")
            with lock:
                connection.send(ACKNOWLEDGEMENT, str(len(body)).encode())
        writer.join()
        connection.receive()

    framing.serve(converse)


def udp_peer():
    server = socket.socket(type=socket.SOCK_DGRAM)
    server.bind(("127.0.0.1", 0))
    print("listening on", server.getsockname()[1], flush=True)
    while True:
        server.sendto(*server.recvfrom(65536))


{"chat": chat_peer, "stream": stream_peer, "udp": udp_peer}[sys.argv[1]](*sys.argv[2:])
