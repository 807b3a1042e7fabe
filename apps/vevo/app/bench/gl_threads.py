# Lists the threads of the program that call into the OpenGL driver, for gdb (soak_bench.sh
# --gl-threads FILE): breakpoints on the driver's entry points that count, per entry point and
# thread, the calls and keep the first call's backtrace, and go on at once. The table is written
# to the file named by GL_THREADS_OUT every few seconds and when the program ends.
import collections
import os
import subprocess
import time

import gdb

OUT = os.environ.get("GL_THREADS_OUT", "gl-threads.txt")
# The GLX and GL entry points, and the llvmpipe function the crashes were in (it walks every
# context's scene), by its offset in swrast_dri.so.
ENTRIES = ["glXMakeCurrent", "glXMakeContextCurrent", "glXSwapBuffers", "glFlush", "glFinish"]
DRIVER = "swrast_dri.so"
DRIVER_OFFSET = int(os.environ.get("GL_THREADS_DRIVER_OFFSET", "0x6e00d0"), 16)

counts = collections.Counter()
first = {}
# The distinct call paths of the threads that are not Qt Quick's render threads, counted.
paths = collections.Counter()
last_write = [0.0]


def backtrace(limit=14):
    frames = []
    frame = gdb.newest_frame()
    while frame is not None and len(frames) < limit:
        name = frame.name()
        if name is None:
            block = gdb.solib_name(frame.pc()) or "?"
            name = "%#x in %s" % (frame.pc(), os.path.basename(block))
        frames.append(name)
        frame = frame.older()
    return frames


def write():
    last_write[0] = time.time()
    lines = ["%-34s %-8s %-24s %10s" % ("entry point", "thread", "name", "calls")]
    for (entry, tid, name), count in sorted(counts.items(), key=lambda kv: (kv[0][0], kv[0][1])):
        lines.append("%-34s %-8d %-24s %10d" % (entry, tid, name, count))
    lines.append("")
    lines.append("first call per entry point and thread:")
    for key in sorted(first):
        lines.append("== %s, thread %d (%s)" % key)
        lines.extend("   " + frame for frame in first[key])
    lines.append("")
    lines.append("call paths of the other threads (entry point, thread name, calls):")
    for (entry, name, frames), count in sorted(paths.items(), key=lambda kv: -kv[1]):
        lines.append("== %s, %s: %d" % (entry, name, count))
        lines.extend("   " + frame for frame in frames)
    with open(OUT + ".tmp", "w") as out:
        out.write("\n".join(lines) + "\n")
    os.replace(OUT + ".tmp", OUT)


class Counting(gdb.Breakpoint):
    def __init__(self, spec, label):
        super().__init__(spec, internal=False)
        self.label = label

    def stop(self):
        thread = gdb.selected_thread()
        key = (self.label, thread.ptid[1], thread.name or "?")
        if key not in first:
            try:
                first[key] = backtrace()
            except gdb.error as error:
                first[key] = ["(no backtrace: %s)" % error]
        counts[key] += 1
        if not key[2].startswith("QSGRenderThread"):
            try:
                paths[(self.label, key[2], tuple(backtrace(10)))] += 1
            except gdb.error:
                pass
        if time.time() - last_write[0] > 5:
            write()
        return False


driver_breakpoint = []


def text_address(path):
    # The file's own address of .text, which "info sharedlibrary" gives relocated as "From".
    for line in subprocess.run(["objdump", "-h", path], capture_output=True, text=True).stdout.splitlines():
        fields = line.split()
        if len(fields) > 3 and fields[1] == ".text":
            return int(fields[3], 16)
    return None


def on_new_objfile(event):
    path = event.new_objfile.filename or ""
    if driver_breakpoint or not path.endswith(DRIVER):
        return
    text = text_address(path)
    for line in gdb.execute("info sharedlibrary", to_string=True).splitlines():
        fields = line.split()
        if text is not None and fields and fields[-1] == path and fields[0].startswith("0x"):
            base = int(fields[0], 16) - text
            label = "%s+%#x" % (DRIVER, DRIVER_OFFSET)
            driver_breakpoint.append(Counting("*%#x" % (base + DRIVER_OFFSET), label))
            return


gdb.execute("set breakpoint pending on")
gdb.events.new_objfile.connect(on_new_objfile)
gdb.events.exited.connect(lambda event: write())
for entry in ENTRIES:
    Counting(entry, entry)
