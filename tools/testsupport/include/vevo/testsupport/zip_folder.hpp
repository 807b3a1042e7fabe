#pragma once

// A folder packed the way a participant sends a model or an item: the framework's archive writer
// over its files, each under its path relative to the folder. Header-only: the users link
// sfw_loading.

#include <framework/loading/archive.hpp>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QString>

#include <vector>

namespace vevo::testsupport
{

// The writer reads relative paths against the current folder, which is moved there for the call.
inline QByteArray zipFolder(const QString& folder)
{
    const QDir root(folder);
    std::vector<QString> paths;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.push_back(root.relativeFilePath(it.next()));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder);
    const QByteArray zip = Tavrin::Selvo::Framework::zipOnMemory(paths);
    QDir::setCurrent(previous);
    return zip;
}

} // namespace vevo::testsupport
