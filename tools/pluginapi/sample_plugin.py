#!/usr/bin/python3
"""A sample plug-in of the selvo VEVO plug-in API.

Started as the application starts plug-ins ("-l", "-p", port), it registers (or, with a token
kept from an earlier run, establishes its connection), waits until the user enables it, follows
the frame events for a while, holds one model parameter at its maximum for a moment and moves the
model. Each step prints one line: "registered", "established", "disabled", "enabled",
"frames <count>", "set <id> <value>", "moved", "done"; an error ends it with "error <what>" and a
non-zero exit code.
"""

import argparse
import asyncio
import json
import os
import sys
import time

import websockets

NAME = "Sample plug-in"


class Plugin:
    def __init__(self, ws):
        self.ws = ws
        self.events = asyncio.Queue()
        self.answers = {}
        self.next_id = 0

    async def read(self):
        async for text in self.ws:
            message = json.loads(text)
            if message.get("Type") == "Event":
                await self.events.put(message)
            else:
                future = self.answers.pop(message.get("Id"), None)
                if future is not None:
                    future.set_result(message)

    async def request(self, method, data=None):
        self.next_id += 1
        ident = f"s{self.next_id}"
        future = asyncio.get_running_loop().create_future()
        self.answers[ident] = future
        await self.ws.send(json.dumps({"sLPlugin": "1.1.0", "Timestamp": int(time.time() * 1000),
                                       "Id": ident, "Type": "Request", "Method": method,
                                       "Data": data or {}}))
        return await future

    async def event(self, method):
        while True:
            message = await self.events.get()
            if message.get("Method") == method:
                return message


def error_of(answer):
    return answer.get("Data", {}).get("ErrorType") if answer.get("Type") == "Error" else None


def say(*words):
    print(*words, flush=True)


async def run(port, token_file, frames):
    async with websockets.connect(f"ws://127.0.0.1:{port}", max_size=None) as ws:
        plugin = Plugin(ws)
        reader = asyncio.create_task(plugin.read())
        token = None
        if token_file:
            try:
                with open(token_file, encoding="utf-8") as f:
                    token = f.read().strip() or None
            except FileNotFoundError:
                pass
        enabled = False
        if token:
            answer = await plugin.request("EstablishConnection", {"Token": token, "Name": NAME})
            if error_of(answer):
                token = None
            else:
                enabled = answer["Data"].get("Enabled", False)
                say("established")
        if not token:
            answer = await plugin.request("RegisterPlugin", {"Name": NAME, "Developer": "selvo VEVO tests",
                                                             "Version": "1.0"})
            if error_of(answer):
                say("error", error_of(answer))
                return 1
            token = answer["Data"]["Token"]
            # The token is a secret: kept in the token file (readable by its owner alone), never
            # printed.
            if token_file:
                with open(os.open(token_file, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "w",
                          encoding="utf-8") as f:
                    f.write(token)
            say("registered")

        if not enabled:
            say("disabled" if error_of(await plugin.request("GetModels")) == "PluginDisabled" else "error not-disabled")
            while not (await plugin.event("NotifyEnabledChanged"))["Data"].get("Enabled"):
                pass
            say("enabled")

        await plugin.request("NotifyFrameUpdated", {"Enabled": True})
        seen = 0
        for _ in range(frames):
            if (await plugin.event("NotifyFrameUpdated"))["Data"].get("Models"):
                seen += 1
        await plugin.request("NotifyFrameUpdated", {"Enabled": False})
        say("frames", seen)

        models = (await plugin.request("GetModels"))["Data"].get("Models", [])
        if not models:
            say("error no-model")
            return 1
        model = models[0]["ModelId"]
        parameters = (await plugin.request("GetVantorParameters", {"ModelId": model}))["Data"]["VantorParameters"]
        chosen = next(p for p in parameters if not p["Id"].startswith("<"))
        answer = await plugin.request("SetVantorParameterValues", {
            "ModelId": model, "VantorParameterValues": [{"Id": chosen["Id"], "Value": chosen["Max"]}]})
        if error_of(answer):
            say("error", error_of(answer))
            return 1
        say("set", chosen["Id"], chosen["Max"])

        answer = await plugin.request("MoveModel", {"ModelId": model, "Absolute": True, "PositionX": 0.5,
                                                    "Delay": 0})
        if error_of(answer):
            say("error", error_of(answer))
            return 1
        say("moved")
        reader.cancel()
        say("done")
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-l", action="store_true", help="started by the application")
    parser.add_argument("-p", type=int, default=22022, help="the plug-in API port")
    parser.add_argument("--token-file", help="where the token is kept between runs")
    parser.add_argument("--frames", type=int, default=3, help="frame events to wait for")
    arguments = parser.parse_args()
    return asyncio.run(run(arguments.p, arguments.token_file, arguments.frames))


if __name__ == "__main__":
    sys.exit(main())
