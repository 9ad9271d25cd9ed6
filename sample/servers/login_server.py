#!/usr/bin/python3
"""The web login service and the play-time service, for clients on this machine.

It recomputes each request's code or signature from the settings, and refuses a request that has other parameters
than its endpoint takes. Every account has the same password, and every phone the same login code.
"""

import argparse
import base64
import hashlib
import hmac
import http.server
import json
import pathlib
import secrets
import socketserver
import subprocess
import sys
import time
import urllib.parse

LOGIN = "/open/v4/user/"
PLAY_TIME = "/anti-addiction/v1/user/"
COMMON = {LOGIN: "appId clientId phoneType uuid uuid_v4", PLAY_TIME: "app_id game_id namespace user_id"}
ACCESS = "access_id secret_type sign_type ts"


class Service:
    def __init__(self, settings, password, phone_code):
        self.settings = settings
        self.password = password
        self.phone_code = phone_code
        self.tokens = {}
        self.jwt = "jwt-" + secrets.token_hex(16)
        self.endpoints = {
            LOGIN + "ios/creategt": (
                self.guest,
                "BIParams adTraceAid adTraceNamespace idfa mac original_deviceid sdk_c_version sdk_yidun_device_id",
            ),
            LOGIN + "checkPassword": (self.check_password, "idfa imei mac mobile password userId"),
            LOGIN + "sendSmsVerifyCode": (lambda query: {"result": {"code": 0}}, "mac mobile"),
            LOGIN + "checkSmsVerifyCode": (self.check_phone_code, "idfa mobile vcode"),
            LOGIN + "ios/lbtoken": (self.login_by_token, "idfa mac token"),
            PLAY_TIME + "update/time.json": (self.state, ACCESS + " behavior_id behavior_type duid online_time"),
            PLAY_TIME + "query/info.json": (self.state, ACCESS),
            PLAY_TIME + "authentication.json": (self.authenticate, "citizen_id citizen_name token"),
        }

    def setting(self, name):
        return self.settings["KelvaneSDKInterface." + name]

    def answer(self, path, raw_query):
        """The status and the reply."""
        if path not in self.endpoints:
            return 404, {}
        handler, own_keys = self.endpoints[path]
        root = LOGIN if path.startswith(LOGIN) else PLAY_TIME
        pairs = urllib.parse.parse_qsl(raw_query, keep_blank_values=True)
        proof_key, prove = ("code", self.request_code) if root == LOGIN else ("sign", self.signature)
        if [key for key, _ in pairs] != sorted(f"{COMMON[root]} {own_keys}".split()) + [proof_key]:
            return 400, {}
        text = "&".join(f"{key}={value}" for key, value in pairs[:-1])
        if not hmac.compare_digest(prove(text).encode(), pairs[-1][1].encode()):
            return 403, {}
        return 200, handler(dict(pairs))

    def request_code(self, text):
        plain = (self.setting("CodePrefix") + text + self.setting("CodeSuffix")).encode()
        plain += b"0" * (8 - len(plain) % 8)
        # Triple DES with one key three times is single DES, which OpenSSL no longer offers by default.
        command = ["openssl", "enc", "-des-ede3", "-nopad", "-K", self.setting("CodeKey").encode()[:8].hex() * 3]
        cipher = subprocess.run(command, input=plain, capture_output=True, check=True).stdout
        return hashlib.md5(base64.b64encode(cipher)).hexdigest().upper()

    def signature(self, text):
        return hashlib.sha256(f"{text}:{self.setting('PlayTimeSecret')}".encode()).hexdigest()

    def grant(self, user, allowed):
        if not allowed:
            return {"result": {"code": 1, "info": "refused"}}
        token = "token-" + secrets.token_hex(16)
        self.tokens[token] = user
        return {"result": {"code": 0, "token": token}}

    def guest(self, query):
        return self.grant("10001", len(query["uuid"]) == 32 and query["uuid"] == query["uuid_v4"])

    def check_password(self, query):
        return self.grant(query["userId"], query["password"] == self.password)

    def check_phone_code(self, query):
        return self.grant(query["mobile"], query["vcode"] == self.phone_code)

    def login_by_token(self, query):
        if query["token"] not in self.tokens or query["uuid"]:
            return {"result": {"code": 2, "info": "unknown token"}}
        return {"result": {"code": 0, "userId": self.tokens[query["token"]], "jwttoken": self.jwt}}

    def state(self, query):
        fresh = query["ts"].isdigit() and abs(int(query["ts"]) - time.time()) < 600
        if not fresh or query["access_id"] != self.setting("PlayTimeAccessId"):
            return {"code": 1}
        return {"code": 0, "user_id": query["user_id"], "is_limited": False}

    def authenticate(self, query):
        return {"code": 0 if query["token"] == self.jwt else 1, "citizen_id": query["citizen_id"]}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path, _, query = self.path.partition("?")
        status, reply = self.server.service.answer(path, query)
        body = json.dumps(reply).encode()
        print(status, path, flush=True)
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *arguments):
        """The usual line would show the query, and with it the password."""


class Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True


def main():
    sample_settings = pathlib.Path(__file__).resolve().parent.parent / "package/Config/services.json"
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=0, help="by default the system picks one")
    parser.add_argument("--settings", type=pathlib.Path, default=sample_settings, help="the client's services.json")
    parser.add_argument("--password", help="without it, no password is accepted")
    parser.add_argument("--phone-code", help="without it, no login code is accepted")
    arguments = parser.parse_args()

    try:
        server = Server(("127.0.0.1", arguments.port), Handler)
    except (OSError, OverflowError) as error:
        sys.exit(f"cannot listen on port {arguments.port}: {error}")
    with server:
        server.service = Service(json.loads(arguments.settings.read_text()), arguments.password, arguments.phone_code)
        print("listening on", server.server_address[1], flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
