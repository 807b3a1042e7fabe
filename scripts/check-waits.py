#!/usr/bin/env python3
"""Lists every call in the program's code that runs a nested event loop or blocks the thread it
runs on, and fails on each one that scripts/allowed-waits.txt does not name.

The program answers from its event loop: a dialog, box or menu is shown and its answer comes later,
work that takes time runs on a thread of its own. A nested loop serves timers, sockets and the
user's keys inside whatever called it, and what they do there (a scene key, a plug-in's request)
can pull the caller's objects from under it; a blocking call freezes the windows. The few waits
that stay are named in the list with the reason they may wait.

Usage: check-waits.py [--root DIR] [--list]
  --root  the source tree (default: the one this script is in)
  --list  print every wait found, allowed or not, and exit 0
"""

import argparse
import os
import re
import sys

# The program's code: what the installed program runs. Tests, benchmarks, fuzzers and the tools
# that stand in for its peers wait as they please.
PROGRAM_FOLDERS = ["apps", "framework", "plugins", "realtime", "sdk"]
NOT_PROGRAM = {"tests", "test", "bench", "fuzz", "test_plugins"}
CPP_SUFFIXES = (".cpp", ".cc", ".c", ".hpp", ".h", ".mm")
QML_SUFFIXES = (".qml", ".js", ".mjs")

# The calls that wait: a word each contains (a quick test before the pattern), the pattern, and
# what the call is. Matched on the code with comments and the contents of strings blanked out.
CPP_WAITS = [
    ("exec", r"(?:\.|->|::)\s*exec\s*\(", "exec(): a dialog's, box's, menu's, drag's or event loop's own loop"),
    ("QEventLoop", r"\bQEventLoop\b(?!\s*::)", "QEventLoop: a nested event loop"),
    ("processEvents", r"\bprocessEvents\s*\(", "processEvents(): serves the event loop inside the caller"),
    ("Dialog", r"\bQ(?:File|Input|Color|Font)Dialog\s*::\s*get\w+\s*\(",
     "a static dialog getter: runs the dialog's loop"),
    ("QMessageBox", r"\bQMessageBox\s*::\s*(?:information|question|warning|critical|about|aboutQt)\s*\(",
     "a static message box: runs the box's loop"),
    ("waitFor", r"\bwaitFor\w*\s*\(", "waitFor...(): blocks until the device, process or future is done"),
    ("wait", r"(?:\.|->)\s*wait\s*\(", "wait(): blocks on a thread, condition, semaphore or future"),
    ("wait_", r"\bwait_(?:for|until)\s*\(", "wait_for/wait_until: blocks on a condition or future"),
    ("join", r"(?:\.|->)\s*join\s*\(\s*\)", "join(): blocks until a thread ends"),
    ("leep", r"\b(?:sleep|usleep|nanosleep|msleep|sleep_for|sleep_until|qSleep)\s*\(", "a sleep"),
    ("qWait", r"\bqWait\w*\s*\(", "qWait: serves the event loop for a while"),
    ("QProcess", r"\bQProcess\s*::\s*execute\s*\(", "QProcess::execute: blocks until the process ends"),
    ("QtConcurrent", r"\bQtConcurrent\s*::\s*blocking\w+\s*\(", "QtConcurrent::blocking...: blocks until the work is done"),
]
# A progress dialog's setValue serves the event loop once the dialog is modal and shown; a future's
# get() or result() blocks until it is ready. Both are found by the names the program declares for
# them (a member is declared in a header and used in its source): the type's word, its pattern,
# the call, and what it is.
NAMED_WAITS = [
    ("QProgressDialog", r"QProgressDialog", r"setValue",
     "setValue() of a QProgressDialog: serves the event loop when modal"),
    ("uture", r"(?:std::(?:shared_)?future|QFuture)", r"(?:get|result|results|takeResult)",
     "a future's result: blocks until it is ready"),
]
# In QML and its scripts, a dialog's exec() takes no argument (a RegExp's exec does).
QML_WAITS = [
    ("exec", r"\.\s*exec\s*\(\s*\)", "exec() of a QML dialog: a nested event loop"),
]


# Comments and literals, left to right: whichever starts first is taken whole, so that a "//"
# inside a string is no comment and a quote inside a comment no string.
LITERALS = {
    False: re.compile(r"""//[^\n]*|/\*.*?\*/|(?<!\w)(?:u8|[uUL])?R"([^(\s"]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'""",
                      re.S),
    True: re.compile(r"""//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|`(?:\\.|[^`\\])*`""", re.S),
}


def blank_comments_and_strings(text, qml=False):
    """The text with comments and the contents of string and character literals turned into
    spaces, newlines kept, so that offsets and line numbers stay."""
    return LITERALS[qml].sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def declared_names(code, type_pattern):
    """The names the code declares or makes of a type: `T* name`, `T name`, `QPointer<T> name`,
    `std::unique_ptr<T> name`, `name = new T`, `name = std::make_unique<T>`."""
    names = set()
    for m in re.finditer(type_pattern + r"\s*(?:<[^;{}()]*>)?\s*>*\s*[*&]*\s*(\w+)", code):
        names.add(m.group(1))
    for m in re.finditer(r"(\w+)\s*=\s*(?:new\s+|std::make_(?:unique|shared)\s*<\s*)" + type_pattern, code):
        names.add(m.group(1))
    return names - {"const", "override", "final"}


def named_wait_patterns(codes):
    """NAMED_WAITS' calls as CPP_WAITS' entries, on the names declared in any of the codes."""
    patterns = []
    for word, type_pattern, call, what in NAMED_WAITS:
        names = set()
        for code in codes:
            if word in code:
                names |= declared_names(code, type_pattern)
        if names:
            alternatives = "|".join(sorted(re.escape(name) for name in names))
            patterns.append(("", r"\b(?:%s)\s*(?:\.|->)\s*%s\s*\(" % (alternatives, call), what))
    return patterns


def waits_in(path, code, text, named):
    """(line number, line, what) of each wait in the file, from its blanked code."""
    qml = path.endswith(QML_SUFFIXES)
    patterns = QML_WAITS if qml else CPP_WAITS + named
    lines = text.split("\n")
    found = []
    for word, pattern, what in patterns:
        if word not in code:
            continue
        for m in re.finditer(pattern, code):
            number = code.count("\n", 0, m.start()) + 1
            found.append((number, lines[number - 1].strip(), what))
    return sorted(set(found))


def program_files(root):
    """The program's C++, QML and script files under root."""
    for folder in PROGRAM_FOLDERS:
        for directory, subfolders, files in os.walk(os.path.join(root, folder)):
            subfolders[:] = sorted(d for d in subfolders if d not in NOT_PROGRAM)
            for name in sorted(files):
                if name.endswith(CPP_SUFFIXES + QML_SUFFIXES):
                    yield os.path.join(directory, name)


def read_allowed(path):
    """The list's entries: (file, call text, reason, line number in the list)."""
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = [part.strip() for part in line.split(" | ", 2)]
            if len(parts) != 3 or not all(parts):
                raise ValueError("%s:%d: an entry is `file | the call's text | why it may wait`" % (path, number))
            entries.append((parts[0], parts[1], parts[2], number))
    return entries


def find_waits(root):
    """(file relative to root, line number, line, what) of every wait in the program's code."""
    sources = {}
    for path in program_files(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        sources[path] = (blank_comments_and_strings(text, path.endswith(QML_SUFFIXES)), text)
    named = named_wait_patterns([code for path, (code, _) in sources.items() if not path.endswith(QML_SUFFIXES)])
    found = []
    for path, (code, text) in sources.items():
        for number, line, what in waits_in(path, code, text, named):
            found.append((os.path.relpath(path, root), number, line, what))
    return found


def check(root, listing=None):
    """The failures: each wait the list does not name, and each entry of the list that names no
    wait. `listing`, when given, gets a line for every wait found."""
    allowed_path = os.path.join(root, "scripts", "allowed-waits.txt")
    allowed = read_allowed(allowed_path)
    used = set()
    failures = []
    for file, number, line, what in find_waits(root):
        entry = next((e for e in allowed if e[0] == file and e[1] in line), None)
        if listing is not None:
            listing.append("%s:%d: %s%s\n    %s" % (file, number, what, "" if entry is None else " (allowed)", line))
        if entry is None:
            failures.append("%s:%d: %s\n    %s" % (file, number, what, line))
        else:
            used.add(entry[3])
    for file, call, _, number in allowed:
        if number not in used:
            failures.append("scripts/allowed-waits.txt:%d: no `%s` in %s any more: take it off the list"
                            % (number, call, file))
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--list", action="store_true")
    arguments = parser.parse_args()
    listing = [] if arguments.list else None
    try:
        failures = check(arguments.root, listing)
    except ValueError as error:
        print(error)
        return 1
    if arguments.list:
        print("\n".join(listing))
        return 0
    if failures:
        print("Calls that run a nested event loop or block, and are not in scripts/allowed-waits.txt:\n")
        print("\n".join(failures))
        print("\nAnswer from the event loop instead (show the dialog and act on its answer later, run the "
              "work on a thread of its own), or name the wait in scripts/allowed-waits.txt with the "
              "reason it may wait.")
        return 1
    print("check-waits: no nested event loop or blocking call but those listed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
