#!/usr/bin/python3
"""A plug-in of the selvo VEVO plug-in API that keeps setting one model parameter until it ends.

It registers (or, with a token kept from an earlier run, establishes its connection), waits until
the user enables it in the plug-in window, picks the first model of the scene and one of its
parameters (--parameter, or the first whose id does not start with "<"), then sets that parameter
every --every milliseconds to a value that sweeps between its minimum and maximum, until it is
killed or --seconds pass. Every --report seconds it reads the value back through the API and
prints what it sent and what the program holds. Lines: "registered", "established", "disabled",
"enabled", "model <id> parameter <id> <min> <max>", "sent <count> last <value> read <value>",
"done <count>"; an error ends it with "error <what>" and a non-zero exit code. A model that goes
away (the scene changed) is looked up again. The token is never printed.
"""

import argparse
import asyncio
import math
import os
import sys
import time

import websockets

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sample_plugin import Plugin, error_of, say  # noqa: E402

NAME = "Steady plug-in"


async def connect(plugin, token_file):
    token = None
    if token_file:
        try:
            with open(token_file, encoding="utf-8") as f:
                token = f.read().strip() or None
        except FileNotFoundError:
            pass
    if token:
        answer = await plugin.request("EstablishConnection", {"Token": token, "Name": NAME})
        if not error_of(answer):
            say("established")
            return answer["Data"].get("Enabled", False)
    answer = await plugin.request("RegisterPlugin", {"Name": NAME, "Developer": "selvo VEVO benchmarks",
                                                     "Version": "1.0"})
    if error_of(answer):
        raise RuntimeError(error_of(answer))
    if token_file:
        with open(os.open(token_file, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600), "w", encoding="utf-8") as f:
            f.write(answer["Data"]["Token"])
    say("registered")
    return False


async def choose(plugin, wanted):
    models = (await plugin.request("GetModels"))["Data"].get("Models", [])
    if not models:
        return None
    model = models[0]["ModelId"]
    parameters = (await plugin.request("GetVantorParameters", {"ModelId": model}))["Data"].get("VantorParameters", [])
    chosen = next((p for p in parameters if (p["Id"] == wanted if wanted else not p["Id"].startswith("<"))), None)
    if chosen is None:
        return None
    say("model", model, "parameter", chosen["Id"], chosen["Min"], chosen["Max"])
    return model, chosen


async def run(port, token_file, wanted, every, report, seconds):
    async with websockets.connect(f"ws://127.0.0.1:{port}", max_size=None) as ws:
        plugin = Plugin(ws)
        reader = asyncio.create_task(plugin.read())
        try:
            enabled = await connect(plugin, token_file)
        except RuntimeError as error:
            say("error", error)
            return 1
        if not enabled:
            say("disabled")
            while not (await plugin.event("NotifyEnabledChanged"))["Data"].get("Enabled"):
                pass
            say("enabled")

        target = None
        sent = 0
        value = None
        start = time.monotonic()
        next_report = start + report
        while seconds <= 0 or time.monotonic() - start < seconds:
            if target is None:
                target = await choose(plugin, wanted)
                if target is None:
                    await asyncio.sleep(1)
                    continue
            model, chosen = target
            phase = (time.monotonic() - start) * 2 * math.pi / 4
            value = chosen["Min"] + (chosen["Max"] - chosen["Min"]) * (0.5 + 0.5 * math.sin(phase))
            answer = await plugin.request("SetVantorParameterValues", {
                "ModelId": model, "VantorParameterValues": [{"Id": chosen["Id"], "Value": value}]})
            if error_of(answer):
                if error_of(answer) == "PluginDisabled":
                    say("error", "PluginDisabled")
                    return 1
                target = None  # the model went away: look it up again
                continue
            sent += 1
            if time.monotonic() >= next_report:
                next_report += report
                answer = await plugin.request("GetVantorParameterValues", {
                    "ModelId": model, "VantorParameterIds": [chosen["Id"]]})
                held = [v.get("Value") for v in answer.get("Data", {}).get("VantorParameterValues", [])
                        if v.get("Id") == chosen["Id"]]
                say("sent", sent, "last", f"{value:.3f}", "read", f"{held[0]:.3f}" if held else "none")
            await asyncio.sleep(every / 1000)
        reader.cancel()
        say("done", sent)
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-l", action="store_true", help="started by the application")
    parser.add_argument("-p", type=int, default=22022, help="the plug-in API port")
    parser.add_argument("--token-file", help="where the token is kept between runs")
    parser.add_argument("--parameter", help="the model parameter's id (default: the first plain one)")
    parser.add_argument("--every", type=float, default=100, help="milliseconds between two values")
    parser.add_argument("--report", type=float, default=10, help="seconds between two read-backs")
    parser.add_argument("--seconds", type=float, default=0, help="how long to run (0: until killed)")
    arguments = parser.parse_args()
    try:
        return asyncio.run(run(arguments.p, arguments.token_file, arguments.parameter, arguments.every,
                               arguments.report, arguments.seconds))
    except (OSError, websockets.exceptions.WebSocketException) as error:
        say("error", type(error).__name__)
        return 1


if __name__ == "__main__":
    sys.exit(main())
