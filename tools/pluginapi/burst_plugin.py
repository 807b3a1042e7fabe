#!/usr/bin/python3
"""A plug-in that sends a burst of requests at once to a running selvo VEVO and reads every answer.

It sends --requests requests (of an unknown method, which needs no registered plug-in; with
--register, RegisterPlugin requests, each of which registers the plug-in again and is stored in the
program's settings), each with its number as "Id", as fast as the connection takes them, while it
reads the answers. One line:
"replies N of M in order" (or "out of order"), the milliseconds from the first request to the last
answer, and "closed CODE REASON" when the program closed the connection. Exit status 0 when every
request was answered, in order, on a connection that stayed open.
"""

import argparse
import asyncio
import json
import sys
import time

import websockets


def request(number, register):
    method, data = ("RegisterPlugin", {"Name": "Burst", "Developer": "tools/pluginapi", "Version": "1.0"}) \
        if register else ("NoSuchMethod", {})
    return json.dumps({"sLPlugin": "1.1.0", "Timestamp": 0, "Id": str(number), "Type": "Request",
                       "Method": method, "Data": data})


async def burst(port, requests, timeout, register):
    async with websockets.connect(f"ws://127.0.0.1:{port}", max_size=None) as ws:
        start = time.monotonic()

        async def send():
            for number in range(requests):
                await ws.send(request(number, register))

        # Kept outside the reader, so that a close counts the answers that came before it.
        ids = []

        async def receive():
            while len(ids) < requests:
                ids.append(json.loads(await asyncio.wait_for(ws.recv(), timeout)).get("Id"))

        closed = ""
        try:
            await asyncio.gather(send(), receive())
        except websockets.exceptions.ConnectionClosed as error:
            closed = f" closed {error.code} {error.reason}"
        elapsed = (time.monotonic() - start) * 1000.0
        in_order = ids == [str(number) for number in range(len(ids))]
        print(f"replies {len(ids)} of {requests} {'in order' if in_order else 'out of order'} "
              f"{elapsed:.0f} ms{closed}", flush=True)
        return len(ids) == requests and in_order and not closed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=22022)
    parser.add_argument("--requests", type=int, default=5000)
    parser.add_argument("--timeout", type=float, default=60.0, help="seconds to wait for each answer")
    parser.add_argument("--register", action="store_true", help="send RegisterPlugin requests")
    args = parser.parse_args()
    try:
        return 0 if asyncio.run(burst(args.port, args.requests, args.timeout, args.register)) else 1
    except (OSError, asyncio.TimeoutError, websockets.exceptions.WebSocketException) as error:
        print(f"burst_plugin: {error!r}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
