"""An HTTPS server on the loopback address that answers /to/TARGET with a redirect to TARGET, unescaped, and
/hello with "hello". It makes its own certificate, which it writes to FOLDER/authority.pem for the client.

    redirecting_peer.py FOLDER
"""

import http.server
import pathlib
import ssl
import subprocess
import sys
import urllib.parse


class Redirector(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/to/"):
            self.send_response(302)
            self.send_header("Location", urllib.parse.unquote(self.path[len("/to/"):]))
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif self.path == "/hello":
            self.send_response(200)
            self.send_header("Content-Length", "5")
            self.end_headers()
            self.wfile.write(b"hello")
        else:
            self.send_error(404)

    def log_message(self, *arguments):
        pass


def main(folder):
    key, certificate = folder / "key.pem", folder / "authority.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", certificate], check=True, capture_output=True)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Redirector)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("listening on", server.server_address[1], flush=True)
    server.serve_forever()


main(pathlib.Path(sys.argv[1]))
