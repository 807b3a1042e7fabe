#include "file_copies.hpp"

#include "framework/loading/model_folder.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <cerrno>
#include <stdexcept>

namespace Tavrin::Selvo::QtEx
{

bool copyFileOverwrite(const QString& source, const QString& target)
{
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (from.isFile() && to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
    {
        return true;
    }
    return Framework::copyFileOverwrite(source, target);
}

bool copyRecursively(const QString& source, const QString& target)
{
    const QDir from(source);
    if (!from.exists())
    {
        return false;
    }
    QDir to(target);
    if (!to.exists() && !QDir().mkdir(target))
    {
        return false;
    }
    for (const QString& name : from.entryList(QDir::Files))
    {
        if (!QFile::copy(from.filePath(name), to.filePath(name)))
        {
            return false;
        }
    }
    for (const QString& name : from.entryList(QDir::AllDirs | QDir::NoDotAndDotDot))
    {
        if (!copyRecursively(from.filePath(name), to.filePath(name)))
        {
            return false;
        }
    }
    return true;
}

QString freeCopyName(const QString& path, const QString& suffix)
{
    QString copy = path + suffix;
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n)
    {
        copy = path + suffix + QStringLiteral(".%1").arg(n);
    }
    return copy;
}

QString moveAside(const QString& path, const QString& suffix)
{
    // Another name may be taken between the look and the move: the rename never replaces it, and
    // the next free name is tried.
    for (int tries = 0; tries < 100; ++tries)
    {
        const QString copy = freeCopyName(path, suffix);
        errno = 0;
        if (QDir().rename(path, copy))
        {
            return copy;
        }
        const int error = errno;
        if (!QFileInfo::exists(copy) && !QFileInfo(copy).isSymLink())
        {
            qWarning().noquote() << "Failed to move aside" << path << qt_error_string(error);
            return {};
        }
    }
    return {};
}

int copyImageFiles(const QDir& source, const QDir& target)
{
    if (!source.exists())
    {
        qWarning() << "Source dir does not exist:" << source;
        throw std::invalid_argument("Failed to copy dir");
    }
    if (!target.exists())
    {
        if (!QDir().mkpath(target.path()))
        {
            qWarning() << "Failed to create dir:" << target;
            throw std::runtime_error("Failed to create dir");
        }
        qDebug() << "Create dir:" << target;
    }
    int copied = 0;
    for (const QFileInfo& file : source.entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name))
    {
        if (!Framework::isImageFile(file))
        {
            continue;
        }
        const QString to = target.filePath(file.fileName());
        if (copyFileOverwrite(file.filePath(), to))
        {
            qDebug() << "Copy file:" << file.filePath() << to;
            ++copied;
        }
        else
        {
            qWarning() << "Failed to copy file" << file.filePath() << to;
        }
    }
    return copied;
}

} // namespace Tavrin::Selvo::QtEx
