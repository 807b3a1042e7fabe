#!/usr/bin/env python3
"""Checks the English catalogue against the QML it translates.

Every qsTr("…") text of a QML file must stand in the catalogue under the file's translation
context: the file name without ".qml". A form "XForm.ui.qml" has two: a binding that is only the
qsTr call is translated when the file is compiled, under "XForm.ui", and a qsTr inside a longer
expression at run time, under "XForm"; so a form's texts must stand under both. A context naming
no QML file is reported too, because its texts can never be found. C++ contexts (with "::") are
not checked here.

usage: check_catalogue.py <qml folder> <catalogue.ts>
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

QSTR = re.compile(r'qsTr\(\s*"((?:[^"\\]|\\.)*)"\s*[,)]')


def unescape(text):
    return re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t'}.get(m.group(1), m.group(1)), text)


def contexts_of(path):
    name = path.name[:-len('.qml')]
    return [name, name[:-len('.ui')]] if name.endswith('.ui') else [name]


def main():
    qml_root, catalogue = pathlib.Path(sys.argv[1]), sys.argv[2]
    tree = ET.parse(catalogue)
    known = {}
    for context in tree.getroot().iter('context'):
        name = context.findtext('name')
        known.setdefault(name, set()).update(m.findtext('source') for m in context.iter('message'))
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
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
