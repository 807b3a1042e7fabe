#!/usr/bin/env python3
"""Checks the English catalogue against the QML it translates.

Every qsTr("…") text of a QML file must stand in the catalogue under the file's translation
context: the file name without ".qml". A form "XForm.ui.qml" has two: a binding that is only the
qsTr call is translated when the file is compiled, under "XForm.ui", and a qsTr inside a longer
expression at run time, under "XForm"; so a form's texts must stand under both. A context naming
no QML file is reported too, because its texts can never be found.

Every text that the C++ sources of the folders given with --cpp mark for translation (tr,
QCoreApplication::translate, QT_TR_NOOP, QT_TRANSLATE_NOOP, …) must stand in the catalogue under
the context Qt looks it up by (the class, with its namespaces, or the context given). Qt's own
lupdate reads the sources, so that the contexts are the ones it resolves; test folders are left
out.

Every further catalogue is a language the options window offers: it must translate every text of
the English one under the same context, keeping its placeholders (%1, %n, …), so that no window
shows a text of the source language or loses a value.

usage: check_catalogue.py [--lupdate <lupdate>] [--cpp <source folder>]... <qml folder> <english.ts>
                          [<language.ts> ...]
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r'%L?\d+|%n')
QSTR = re.compile(r'qsTr\(\s*"((?:[^"\\]|\\.)*)"\s*[,)]')


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), text)


def contexts_of(path):
    name = path.name[:-len('.qml')]
    return [name, name[:-len('.ui')]] if name.endswith('.ui') else [name]


def translations_of(catalogue):
    """{context: {source: translation}} of a catalogue; an unfinished translation counts as none."""
    found = {}
    for context in ET.parse(catalogue).getroot().iter('context'):
        texts = found.setdefault(context.findtext('name'), {})
        for message in context.iter('message'):
            translation = message.find('translation')
            done = translation is not None and translation.get('type') not in ('unfinished', 'vanished', 'obsolete')
            texts[message.findtext('source')] = (translation.text or '') if done else ''
    return found


def language_faults(english, catalogue):
    faults = []
    other = translations_of(catalogue)
    for context, texts in sorted(english.items()):
        for source, text in sorted(texts.items()):
            translated = other.get(context, {}).get(source, '')
            if not translated.strip():
                faults.append(f'{catalogue}: {context}: "{source}" is not translated')
            elif sorted(PLACEHOLDER.findall(translated)) != sorted(PLACEHOLDER.findall(text)):
                faults.append(f'{catalogue}: {context}: "{source}" changes the placeholders of "{text}"')
    return faults


CPP_SUFFIXES = {'.cpp', '.cc', '.cxx', '.h', '.hpp', '.hxx'}


def cpp_texts(folders, lupdate):
    """{context: {source}} of the texts the C++ sources of `folders` (their tests left out) mark
    for translation, as lupdate reads them."""
    files = sorted(str(path) for folder in folders for path in pathlib.Path(folder).rglob('*')
                   if path.suffix in CPP_SUFFIXES and 'tests' not in path.relative_to(folder).parts)
    # The folders the includes are found from, so that a class is known with its namespaces.
    includes = [str(folder) for folder in folders]
    includes += sorted(str(path) for folder in folders for path in pathlib.Path(folder).rglob('include')
                       if path.is_dir())
    with tempfile.TemporaryDirectory() as work:
        listing = pathlib.Path(work, 'sources.lst')
        listing.write_text('\n'.join(files) + '\n', encoding='utf-8')
        found = pathlib.Path(work, 'found.ts')
        run = subprocess.run([lupdate, '-silent', '-locations', 'none']
                             + [option for folder in includes for option in ('-I', folder)]
                             + ['@' + str(listing), '-ts', str(found)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f'{lupdate} failed:\n{run.stdout}{run.stderr}')
        return {context: set(texts) for context, texts in translations_of(found).items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--lupdate', default='lupdate')
    parser.add_argument('--cpp', action='append', default=[])
    parser.add_argument('qml_root', type=pathlib.Path)
    parser.add_argument('catalogue')
    parser.add_argument('languages', nargs='*')
    arguments = parser.parse_args()
    qml_root, catalogue = arguments.qml_root, arguments.catalogue
    english = translations_of(catalogue)
    known = {name: set(texts) for name, texts in english.items()}
    used = {}
    for path in sorted(qml_root.rglob('*.qml')):
        if 'tests' in path.relative_to(qml_root).parts:
            continue
        texts = {unescape(t) for t in QSTR.findall(path.read_text(encoding='utf-8'))}
        if texts:
            for context in contexts_of(path):
                used.setdefault(context, set()).update(texts)
    if arguments.cpp:
        for context, texts in cpp_texts(arguments.cpp, arguments.lupdate).items():
            used.setdefault(context, set()).update(texts)
    faults = []
    for context, texts in sorted(used.items()):
        for text in sorted(texts - known.get(context, set())):
            faults.append(f'{context}: "{text}" is not in {catalogue}')
    contexts = {c for p in qml_root.rglob('*.qml') for c in contexts_of(p)}
    for context in sorted(known):
        if '::' not in context and context not in contexts:
            faults.append(f'context "{context}" names no QML file: its texts are never looked up')
    for language in arguments.languages:
        faults += language_faults(english, language)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
