#!/usr/bin/env python3
"""The wait check (scripts/check-waits.py): what it finds in a small tree of its own, and that it
passes on this tree but fails, with the file and line, once a nested loop is added to one of its
program files.

Run: python3 scripts/tests/check_waits_test.py
"""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(SCRIPTS)
CHECK = os.path.join(SCRIPTS, "check-waits.py")

spec = importlib.util.spec_from_file_location("check_waits", CHECK)
check_waits = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_waits)


class Tree:
    """A source tree in a temporary folder: files by relative path, and the allowed list."""

    def __init__(self, files, allowed=""):
        self.root = tempfile.mkdtemp()
        for path, text in files.items():
            self.write(path, text)
        self.write("scripts/allowed-waits.txt", allowed)

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))

    def waits(self):
        return [(file, number, what) for file, number, _, what in check_waits.find_waits(self.root)]

    def failures(self):
        return check_waits.check(self.root)

    def remove(self):
        shutil.rmtree(self.root)


class WhatIsFound(unittest.TestCase):
    def found(self, files):
        tree = Tree(files)
        try:
            return [(file, number) for file, number, _ in tree.waits()]
        finally:
            tree.remove()

    def test_each_kind_of_wait_in_a_program_file_is_found_on_its_line(self):
        cases = [
            "box.exec();",
            "menu->exec(QCursor::pos());",
            "drag->exec(Qt::CopyAction);",
            "QEventLoop loop;",
            "QCoreApplication::processEvents();",
            "QFileDialog::getOpenFileName(nullptr, caption);",
            "QInputDialog::getText(nullptr, title, label);",
            "QColorDialog::getColor();",
            "QMessageBox::warning(nullptr, title, text);",
            "process.waitForFinished();",
            "thread->wait();",
            "worker.join();",
            "condition.wait_for(lock, limit);",
            "std::this_thread::sleep_for(std::chrono::seconds(1));",
            "QThread::msleep(5);",
            "QProcess::execute(program, arguments);",
        ]
        for call in cases:
            with self.subTest(call=call):
                found = self.found({"apps/vevo/src/core/f.cpp": "void f()\n{\n    %s\n}\n" % call})
                self.assertEqual(found, [("apps/vevo/src/core/f.cpp", 3)])

    def test_a_progress_dialogs_set_value_and_a_futures_result_are_found_by_the_declared_name(self):
        found = self.found({
            "apps/vevo/src/recorder/r.hpp": """\
                class R
                {
                    QPointer<QProgressDialog> m_progress;
                    QProgressBar* m_bar;
                    std::future<int> m_answer;
                };
                """,
            "apps/vevo/src/recorder/r.cpp": """\
                void R::f()
                {
                    m_bar->setValue(1);
                    m_progress->setValue(1);
                    const int answer = m_answer.get();
                }
                """,
        })
        self.assertEqual(found, [("apps/vevo/src/recorder/r.cpp", 4), ("apps/vevo/src/recorder/r.cpp", 5)])

    def test_comments_strings_tests_and_what_only_looks_alike_are_not_waits(self):
        found = self.found({
            "framework/base/src/a.cpp": """\
                // processEvents() would serve the loop here; box.exec() too.
                /* QEventLoop loop; */
                const char* text = "dialog.exec();";
                const auto raw = R"(QThread::msleep(5);)";
                void f() { QCoreApplication::sendPostedEvents(nullptr, QEventLoop::AllEvents); }
                """,
            "apps/vevo/src/core/tests/t.cpp": "void t() { QTest::qWait(10); box.exec(); }\n",
            "apps/vevo/src/core/bench/b.cpp": "void b() { QThread::msleep(5); }\n",
            "apps/vevo/qml/main/Window.qml": """\
                Item {
                    // dialog.exec()
                    function f(text) { return /a(b)/.exec(text); }
                    function g() { box.exec() }
                }
                """,
        })
        self.assertEqual(found, [("apps/vevo/qml/main/Window.qml", 4)])


class TheList(unittest.TestCase):
    FILES = {"apps/vevo/src/core/startup.cpp": "int run()\n{\n    return QApplication::exec();\n}\n"}

    def test_a_listed_wait_passes_and_an_unlisted_one_fails_with_its_file_and_line(self):
        listed = Tree(self.FILES, "apps/vevo/src/core/startup.cpp | QApplication::exec() | the main loop\n")
        unlisted = Tree(self.FILES, "# nothing\n")
        try:
            self.assertEqual(listed.failures(), [])
            failures = unlisted.failures()
            self.assertEqual(len(failures), 1)
            self.assertTrue(failures[0].startswith("apps/vevo/src/core/startup.cpp:3: exec()"), failures[0])
        finally:
            listed.remove()
            unlisted.remove()

    def test_an_entry_that_names_no_wait_fails_and_a_malformed_one_is_refused(self):
        stale = Tree(self.FILES, "apps/vevo/src/core/startup.cpp | QApplication::exec() | the main loop\n"
                                 "apps/vevo/src/core/startup.cpp | box.exec(); | gone long ago\n")
        malformed = Tree(self.FILES, "apps/vevo/src/core/startup.cpp | QApplication::exec()\n")
        try:
            failures = stale.failures()
            self.assertEqual(len(failures), 1)
            self.assertIn("scripts/allowed-waits.txt:2: no `box.exec();`", failures[0])
            with self.assertRaises(ValueError):
                malformed.failures()
        finally:
            stale.remove()
            malformed.remove()


class ThisTree(unittest.TestCase):
    def run_check(self, root):
        return subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)

    def test_passes_here_and_fails_on_a_nested_loop_added_to_a_program_file(self):
        here = self.run_check(ROOT)
        self.assertEqual(here.returncode, 0, here.stdout)
        copy = tempfile.mkdtemp()
        try:
            for folder in check_waits.PROGRAM_FOLDERS + ["scripts"]:
                if os.path.isdir(os.path.join(ROOT, folder)):
                    shutil.copytree(os.path.join(ROOT, folder), os.path.join(copy, folder),
                                    ignore=shutil.ignore_patterns("build*", ".cache", "*.png", "*.jpg", "*.moc3"))
            program_file = "apps/vevo/src/recorder/motion_video.cpp"
            path = os.path.join(copy, program_file)
            with open(path, encoding="utf-8") as f:
                lines = f.read().split("\n")
            lines += ["void waitHere()", "{", "    QCoreApplication::processEvents();", "}", ""]
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(lines))
            result = self.run_check(copy)
            self.assertEqual(result.returncode, 1)
            self.assertIn("%s:%d: processEvents()" % (program_file, len(lines) - 2), result.stdout)
        finally:
            shutil.rmtree(copy)


if __name__ == "__main__":
    unittest.main()
