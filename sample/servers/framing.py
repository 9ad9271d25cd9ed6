"""What Tidewake's game and chat servers share: frames, Thrift bodies and a loopback server.

    def converse(connection):
        for frame in connection:
            connection.send(frame.id, frame.body)

    framing.serve(converse, port=0)

The frame's layout is described in docs/network.md.
"""
import importlib.util
import pathlib
import socket
import socketserver
import struct
import subprocess
import sys
import tempfile
import threading
import typing
import zlib

from thrift import TSerialization
from thrift.Thrift import TException

# Id, compress flag, receive id, body length.
HEADER = struct.Struct(">ixBxBxxi")
# A frame must fit into the client's ring.
MOST_BODY_BYTES = 0x100000 - HEADER.size


class ProtocolError(Exception):
    """The client sent something that the server cannot take. It ends the conversation."""


class Frame(typing.NamedTuple):
    id: int
    body: bytes
    receive_id: int


def pack(message_id, body, compress=False, receive_id=0):
    """A frame's bytes. The body is bytes or a Thrift struct."""
    if not isinstance(body, bytes):
        body = encode(body)
    if compress:
        deflater = zlib.compressobj(wbits=-zlib.MAX_WBITS)
        body = deflater.compress(body) + deflater.flush()
    return HEADER.pack(message_id, compress, receive_id, len(body)) + body


def encode(message):
    message.validate()
    return TSerialization.serialize(message)


def decode(message_type, body):
    try:
        message = TSerialization.deserialize(message_type(), body)
        message.validate()
    except (TException, EOFError, TypeError, ValueError, RecursionError) as error:
        raise ProtocolError(f"malformed {message_type.__name__}") from error
    return message


def load_thrift(path):
    """Compiles a .thrift file that includes no other, and returns the module of its structs and enumerations."""
    with tempfile.TemporaryDirectory() as folder:
        compiled = subprocess.run(["thrift", "--gen", "py", "-out", folder, path], capture_output=True, text=True)
        if compiled.returncode != 0:
            reason = (compiled.stderr or compiled.stdout).strip().splitlines() or ["thrift failed"]
            sys.exit(f"{pathlib.Path(sys.argv[0]).name}: {path} does not compile: {reason[-1]}")
        source = next(pathlib.Path(folder).rglob("ttypes.py"))
        found = importlib.util.spec_from_file_location(pathlib.Path(path).stem, source)
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
    return module


class Connection:
    """One client. Its own thread iterates over the frames until the client leaves; any thread may send."""

    def __init__(self, stream):
        self.socket = stream
        self.socket.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self._send_lock = threading.Lock()

    def __iter__(self):
        return iter(self.receive, None)

    def receive(self):
        """The next frame, or None once the client has closed. Clients never compress."""
        header = self._read(HEADER.size)
        if header is None:
            return None
        message_id, _, receive_id, length = HEADER.unpack(header)
        if not 0 <= length <= MOST_BODY_BYTES:
            raise ProtocolError(f"message {message_id} claims {length} bytes")
        body = self._read(length)
        return None if body is None else Frame(message_id, body, receive_id)

    def send(self, message_id, body, compress=False, receive_id=0):
        frame = pack(message_id, body, compress, receive_id)
        with self._send_lock:
            self.socket.sendall(frame)

    def _read(self, count):
        received = bytearray()
        while len(received) < count:
            piece = self.socket.recv(count - len(received))
            if not piece:
                return None
            received += piece
        return bytes(received)


class _Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True
    request_queue_size = 64


def serve(converse, port=0):
    """Prints "listening on <port>", then calls converse(connection) on a thread for each client. Port 0 lets
    the system pick. The connection closes when the call returns."""

    class Handler(socketserver.BaseRequestHandler):
        def handle(self):
            try:
                converse(Connection(self.request))
            except ProtocolError as error:
                print("dropped a client:", error, flush=True)
            except ConnectionError:
                pass

    try:
        server = _Server(("127.0.0.1", port), Handler)
    except (OSError, OverflowError) as error:
        sys.exit(f"cannot listen on port {port}: {error}")
    print("listening on", server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
