#!/usr/bin/python3
"""A plug-in that floods a running selvo VEVO: requests as fast as it can send them, none read.

It sends one request (of an unknown method, which needs no registered plug-in) after another and
reads nothing, until the program closes the connection; then it connects again, until --seconds
pass. Lines: "open" for each connection, "closed <requests sent> <close code>" for each that the
program closed ("none" for the code when no close frame was read, as it reads nothing). Its
connections keep no pings of their own (a program that holds the flood back must not look gone to
it) and a small receive buffer, so that the answers it leaves unread fill the system's buffers
soon, as they do over a slow link; only the program ends them. With --id-bytes, each request's Id
is that long, and so is each answer, which sends the Id back: the unread answers fill the buffers
after a few dozen, where a program that serves many plug-ins slowly takes minutes to send the
thousands of short ones that fill them. With --once it keeps to its first connection and ends
when the program closes it, with one more line: "lasted <seconds from open to close> s until
<wall-clock time of the close, in seconds>".
"""

import argparse
import asyncio
import json
import socket
import sys
import time

import websockets


def request(id_bytes):
    return json.dumps({"sLPlugin": "1.1.0", "Timestamp": 0, "Id": "f" * id_bytes if id_bytes else "flood",
                       "Type": "Request", "Method": "NoSuchMethod", "Data": {}})


async def flood(port, seconds, text, once):
    end = time.monotonic() + seconds
    connections = 0
    while time.monotonic() < end and not (once and connections):
        connections += 1
        sent = 0
        link = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        link.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 16384)
        link.setblocking(False)
        await asyncio.get_running_loop().sock_connect(link, ("127.0.0.1", port))
        # One message read at most: past it the library stops reading the socket.
        async with websockets.connect(f"ws://127.0.0.1:{port}", sock=link, max_size=None, max_queue=1,
                                      ping_interval=None) as ws:
            print("open", flush=True)
            opened = time.monotonic()
            try:
                while time.monotonic() < end:
                    await ws.send(text)
                    sent += 1
            except websockets.exceptions.ConnectionClosed as closed:
                print("closed", sent, closed.rcvd.code if closed.rcvd else "none", flush=True)
                if once:
                    print(f"lasted {time.monotonic() - opened:.2f} s until {time.time():.3f}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=22022)
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--id-bytes", type=int, default=0, help="length of each request's Id")
    parser.add_argument("--once", action="store_true", help="one connection only, ended by its close")
    args = parser.parse_args()
    try:
        asyncio.run(flood(args.port, args.seconds, request(args.id_bytes), args.once))
    except (OSError, websockets.exceptions.WebSocketException) as error:
        print(f"flood_plugin: {error!r}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
