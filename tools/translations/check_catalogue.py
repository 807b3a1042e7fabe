#!/usr/bin/env python3
"""Checks the English catalogue against the QML it translates.

Every qsTr("…") text of a QML file must stand in the catalogue under the file's translation
context: the file name without ".qml". A form "XForm.ui.qml" has two: a binding that is only the
qsTr call is translated when the file is compiled, under "XForm.ui", and a qsTr inside a longer
expression at run time, under "XForm"; so a form's texts must stand under both. A context naming
no QML file is reported too, because its texts can never be found. C++ contexts (with "::") are
not checked here.

Every further catalogue is a language the options window offers: it must translate every text of
the English one under the same context, keeping its placeholders (%1, %n, …), so that no window
shows a text of the source language or loses a value.

usage: check_catalogue.py <qml folder> <english.ts> [<language.ts> ...]
"""
import pathlib
import re
import sys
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


def main():
    qml_root, catalogue = pathlib.Path(sys.argv[1]), sys.argv[2]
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
    faults = []
    for context, texts in sorted(used.items()):
        for text in sorted(texts - known.get(context, set())):
            faults.append(f'{context}: "{text}" is not in {catalogue}')
    contexts = {c for p in qml_root.rglob('*.qml') for c in contexts_of(p)}
    for context in sorted(known):
        if '::' not in context and context not in contexts:
            faults.append(f'context "{context}" names no QML file: its texts are never looked up')
    for language in sys.argv[3:]:
        faults += language_faults(english, language)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
