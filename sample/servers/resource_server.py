#!/usr/bin/python3
"""Serves a packed server folder to clients on this machine, with byte ranges and ETags."""

import argparse
import email.utils
import http.server
import mimetypes
import os
import pathlib
import re
import socketserver
import sys
import urllib.parse


def requested_range(header, size):
    """The first and last byte that a Range header asks for, or None when the whole file is to be sent."""
    match = re.fullmatch(r"bytes=(\d{0,18})-(\d{0,18})", header or "")
    if not match or not any(match.groups()):
        return None
    first, last = match.groups()
    if not first:
        return max(size - int(last), 0), size - 1
    return int(first), min(int(last or size), size - 1)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def do_GET(self):
        # The client's web view shows pages of this server, and a browser renders only what is named as a page.
        self.content_type = mimetypes.guess_type(self.path.partition("?")[0])[0] or "application/octet-stream"
        file = self.open_requested_file()
        if not file:
            self.send_head(404, 0)
            return
        with file:
            first, count = self.send_file_head(os.fstat(file.fileno()))
            if count and self.command == "GET":
                self.connection.sendfile(file, first, count)

    do_HEAD = do_GET

    def open_requested_file(self):
        name = urllib.parse.unquote(self.path.partition("?")[0]).lstrip("/")
        try:
            path = (self.server.root / name).resolve()
            return path.open("rb") if path.is_relative_to(self.server.root) and path.is_file() else None
        except (OSError, ValueError):
            return None

    def send_file_head(self, status):
        """Returns the offset and the length of the body that has to follow."""
        size = status.st_size
        tag = f'"{status.st_mtime_ns:x}-{size:x}"'
        modified = email.utils.formatdate(status.st_mtime, usegmt=True)
        headers = {"ETag": tag, "Last-Modified": modified, "Accept-Ranges": "bytes"}
        unchanged = self.headers.get("If-Range", tag) in (tag, modified)
        wanted = requested_range(self.headers.get("Range"), size) if unchanged else None
        if not wanted:
            self.send_head(200, size, headers)
            return 0, size
        first, last = wanted
        if first > last:
            self.send_head(416, 0, {"Content-Range": f"bytes */{size}"})
            return 0, 0
        self.send_head(206, last - first + 1, headers | {"Content-Range": f"bytes {first}-{last}/{size}"})
        return first, last - first + 1

    def send_head(self, status, length, headers=None):
        self.send_response(status)
        self.send_header("Content-Type", self.content_type if status in (200, 206) else "application/octet-stream")
        self.send_header("Content-Length", length)
        for name, value in (headers or {}).items():
            self.send_header(name, value)
        self.end_headers()

    def log_request(self, code="-", size="-"):
        if self.server.verbose:
            print(self.requestline, code, flush=True)


class Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True
    request_queue_size = 64

    def __init__(self, root, port, verbose):
        super().__init__(("127.0.0.1", port), Handler)
        self.root = root.resolve()
        self.verbose = verbose

    def handle_error(self, request, client_address):
        # Clients abandon downloads as a matter of course.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=pathlib.Path, help="what to serve; it may be filled later")
    parser.add_argument("--port", type=int, default=0, help="by default the system picks one")
    parser.add_argument("--verbose", action="store_true", help="print a line for each request")
    arguments = parser.parse_args()
    try:
        server = Server(arguments.folder, arguments.port, arguments.verbose)
    except (OSError, OverflowError) as error:
        sys.exit(f"cannot listen on port {arguments.port}: {error}")
    print("listening on", server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
