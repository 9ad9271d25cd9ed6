#!/usr/bin/python3
"""The sample's chat server, on the loopback address. It logs clients in, answers their pings, and acknowledges
each chat line with a notice whose text is that line."""
import argparse
import hmac
import pathlib
import time

import framing

CHAT_THRIFT = pathlib.Path(__file__).resolve().parents[2] / "src/game/network/chat/Chat.thrift"
chat = framing.load_thrift(CHAT_THRIFT)
Id = chat.ChatMsgID

ACCEPTED, WRONG_TOKEN, NOT_LOGGED_IN, EMPTY_LINE = range(4)


class Conversation:
    """With one client. Without a token of its own, the server takes any that is not empty."""

    def __init__(self, connection, token=None):
        self.connection = connection
        self.token = token
        self.logged_in = False

    def run(self):
        for frame in self.connection:
            if frame.id == Id.CS_LOGIN:
                self.on_login(framing.decode(chat.CSChatLoginMsg, frame.body))
            elif frame.id == Id.CS_PING:
                self.on_ping(framing.decode(chat.CSChatPingMsg, frame.body))
            elif frame.id == Id.CS_SEND_CONTENT:
                self.on_line(framing.decode(chat.CSChatSendContentMsg, frame.body))

    def on_login(self, login):
        offered = login.securityCodeStr.encode()
        self.logged_in = hmac.compare_digest(offered, self.token.encode()) if self.token else bool(offered)
        if self.logged_in:
            notify = chat.SystemNotify(code=ACCEPTED)
        else:
            notify = chat.SystemNotify(code=WRONG_TOKEN, msg="wrong token")
        print("login", "accepted" if self.logged_in else "refused", "with language", login.lang, flush=True)
        self.connection.send(Id.SC_LOGIN, chat.SCChatLoginMsg(notify))

    def on_ping(self, ping):
        self.connection.send(Id.SC_PING, chat.SCChatPingMsg(time.time_ns() // 1_000_000, ping.clientTime))

    def on_line(self, line):
        if not self.logged_in:
            notify = chat.SystemNotify(code=NOT_LOGGED_IN, msg="not logged in")
        elif not line.content:
            notify = chat.SystemNotify(code=EMPTY_LINE, msg="nothing to say")
        else:
            notify = chat.SystemNotify(code=ACCEPTED, argv=line.otherArgs, msg=line.content)
        self.connection.send(Id.SC_SEND_CONTENT, chat.SCChatSendContentMsg(source=line.source, notify=notify))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=0, help="by default the system picks one")
    parser.add_argument("--token", help="the only token to accept; by default any that is not empty")
    arguments = parser.parse_args()
    framing.serve(lambda connection: Conversation(connection, arguments.token).run(), arguments.port)


if __name__ == "__main__":
    main()
