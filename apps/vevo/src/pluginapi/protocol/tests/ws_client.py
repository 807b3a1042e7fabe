#!/usr/bin/env python3
"""An outside plug-in program for the server tests, one behaviour per mode; prints what it sees."""

import asyncio
import json
import sys

import websockets


async def register(port):
    async with websockets.connect(f"ws://127.0.0.1:{port}", max_size=None) as ws:
        await ws.send(json.dumps({"sLPlugin": "1.1.0", "Timestamp": 0, "Id": "reg", "Type": "Request",
                                  "Method": "RegisterPlugin", "Data": {"Name": "Probe", "Developer": "Tests"}}))
        print("reply", await ws.recv(), flush=True)
        await ws.wait_closed()
        print("closed", ws.close_code, flush=True)


async def origin(port, value):
    try:
        async with websockets.connect(f"ws://127.0.0.1:{port}", origin=value or None) as ws:
            await ws.close()
            print("open", flush=True)
    except websockets.exceptions.InvalidHandshake as error:
        print("refused", type(error).__name__, flush=True)


async def big(port, size):
    async with websockets.connect(f"ws://127.0.0.1:{port}", max_size=None) as ws:
        try:
            await ws.send("x" * size)
            await asyncio.wait_for(ws.recv(), 60)
        except websockets.exceptions.ConnectionClosed:
            pass
        await ws.wait_closed()
        print("closed", ws.close_code, flush=True)


async def burst_close(port, count):
    async with websockets.connect(f"ws://127.0.0.1:{port}", max_size=None, close_timeout=120) as ws:
        async def send():
            for number in range(count):
                await ws.send(json.dumps({"sLPlugin": "1.1.0", "Timestamp": 0, "Id": str(number) + "c" * 2000,
                                          "Type": "Request", "Method": "NoSuchMethod", "Data": {}}))
            await ws.close()

        async def receive():
            try:
                while True:
                    await ws.recv()
            except websockets.exceptions.ConnectionClosed:
                pass

        await asyncio.gather(send(), receive())
        print("closed", ws.close_code, flush=True)


def main():
    mode, port = sys.argv[1], int(sys.argv[2])
    if mode == "register":
        asyncio.run(register(port))
    elif mode == "origin":
        asyncio.run(origin(port, sys.argv[3] if len(sys.argv) > 3 else ""))
    elif mode == "burst-close":
        asyncio.run(burst_close(port, int(sys.argv[3])))
    elif mode == "big":
        asyncio.run(big(port, int(sys.argv[3])))
    else:
        sys.exit(f"unknown mode {mode}")


if __name__ == "__main__":
    main()
