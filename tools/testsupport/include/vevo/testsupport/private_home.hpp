#pragma once
// Points HOME and the XDG configuration, data and cache folders at folders inside root, so that a
// test or benchmark reads and writes nothing of the user's own.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vevo::testsupport
{

inline void pointHomeAt(const QString& root)
{
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
}

} // namespace vevo::testsupport
