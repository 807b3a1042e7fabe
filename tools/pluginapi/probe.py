#!/usr/bin/python3
"""Sends a fixed script of plug-in API messages to a running selvo VEVO and prints each reply.

Each output line is: label, milliseconds from sending to the reply, and the reply as compact JSON,
separated by tabs. The script: a text that is not JSON, a request without a version, one of
version 2.0.0, one of kind Response, one with an unknown method, and a DelayTest of 250 ms, none
of which needs a registered plug-in.

With --steady S it is instead a plug-in that asks one thing at a time for S seconds: it sends a
GetConnectionStatus, reads its answer and asks again (after --every milliseconds, 0 at once).
Every tenth of a second it prints "answers N at T", the answers so far and the wall-clock time in
seconds, so that its pace can be read over any window; at the end "steady N answers in S s", or
"steady N answers, closed CODE" when the program closed it.
"""

import argparse
import asyncio
import json
import sys
import time

import websockets


def message(method, data=None, version="1.1.0", kind="Request", ident="probe"):
    envelope = {"Id": ident, "Type": kind, "Method": method, "Data": data or {},
                "Timestamp": int(time.time() * 1000)}
    if version is not None:
        envelope["sLPlugin"] = version
    return json.dumps(envelope)


SCRIPT = [
    ("not-json", "this is not JSON"),
    ("no-version", message("GetConnectionStatus", version=None, ident="no-version")),
    ("version-2", message("GetConnectionStatus", version="2.0.0", ident="version-2")),
    ("kind-response", message("GetConnectionStatus", kind="Response", ident="kind-response")),
    ("unknown-method", message("NoSuchMethod", ident="unknown-method")),
    ("delay-250", message("DelayTest", {"Delay": 250}, ident="delay-250")),
]


async def run(port, timeout):
    async with websockets.connect(f"ws://127.0.0.1:{port}", max_size=None, open_timeout=timeout) as ws:
        for label, text in SCRIPT:
            sent = time.monotonic()
            await ws.send(text)
            reply = await asyncio.wait_for(ws.recv(), timeout)
            elapsed = (time.monotonic() - sent) * 1000.0
            compact = json.dumps(json.loads(reply), separators=(",", ":"), sort_keys=True)
            print(f"{label}\t{elapsed:.1f}\t{compact}", flush=True)


async def steady(port, timeout, seconds, every):
    request = message("GetConnectionStatus", ident="steady")
    answers = 0
    async with websockets.connect(f"ws://127.0.0.1:{port}", max_size=None, open_timeout=timeout) as ws:

        async def report():
            while True:
                print(f"answers {answers} at {time.time():.3f}", flush=True)
                await asyncio.sleep(0.1)

        reporter = asyncio.create_task(report())
        start = time.monotonic()
        try:
            while time.monotonic() - start < seconds:
                await ws.send(request)
                await asyncio.wait_for(ws.recv(), timeout)
                answers += 1
                if every > 0:
                    await asyncio.sleep(every / 1000)
        except websockets.exceptions.ConnectionClosed as closed:
            reporter.cancel()
            print(f"steady {answers} answers, closed {closed.rcvd.code if closed.rcvd else 'none'}", flush=True)
            return False
        reporter.cancel()
        print(f"answers {answers} at {time.time():.3f}", flush=True)
        print(f"steady {answers} answers in {time.monotonic() - start:.1f} s", flush=True)
        return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=22022)
    parser.add_argument("--timeout", type=float, default=30.0, help="seconds to wait for each reply")
    parser.add_argument("--steady", type=float, default=0, help="seconds of asking one thing at a time")
    parser.add_argument("--every", type=float, default=0, help="milliseconds between two steady requests")
    args = parser.parse_args()
    try:
        if args.steady > 0:
            return 0 if asyncio.run(steady(args.port, args.timeout, args.steady, args.every)) else 1
        asyncio.run(run(args.port, args.timeout))
    except (OSError, asyncio.TimeoutError, websockets.exceptions.WebSocketException) as error:
        print(f"probe: {error!r}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
