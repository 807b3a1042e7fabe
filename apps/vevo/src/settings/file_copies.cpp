#include "file_copies.hpp"

#include "framework/loading/model_folder.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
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

QList<QString> copiesOf(const QString& path, const QString& suffix)
{
    const QFileInfo file(path);
    const QString base = file.fileName() + suffix;
    QMap<int, QString> byNumber;
    // System entries: dangling links among them.
    for (const QFileInfo& entry :
         file.dir().entryInfoList({base + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::System))
    {
        const QString name = entry.fileName();
        if (name == base)
        {
            byNumber.insert(1, entry.filePath());
            continue;
        }
        bool ok = false;
        const int number = name.mid(base.size() + 1).toInt(&ok);
        if (name.at(base.size()) == QLatin1Char('.') && ok && number > 1)
        {
            byNumber.insert(number, entry.filePath());
        }
    }
    return byNumber.values();
}

QString freeCopyName(const QString& path, const QString& suffix)
{
    const QList<QString> copies = copiesOf(path, suffix);
    int number = 1;
    if (!copies.isEmpty())
    {
        const QString last = copies.last();
        const QString tail = last.mid(path.size() + suffix.size());
        number = tail.isEmpty() ? 2 : tail.mid(1).toInt() + 1;
    }
    QString copy = number == 1 ? path + suffix : path + suffix + QStringLiteral(".%1").arg(number);
    while (QFileInfo::exists(copy) || QFileInfo(copy).isSymLink())
    {
        copy = path + suffix + QStringLiteral(".%1").arg(++number);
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

QString whyUnopenable(const QString& file)
{
    const QFileInfo info(file);
    if (info.isSymLink() && !info.exists())
    {
        // A link into a folder that is there is written through; one into a folder that is gone (a
        // synced or mounted folder) fails every write.
        const QString target = info.symLinkTarget();
        if (QFileInfo(QFileInfo(target).absolutePath()).isDir())
        {
            return {};
        }
        return QStringLiteral("the file is a link to a place that does not exist: ") +
               QDir::toNativeSeparators(target);
    }
    if (!info.exists())
    {
        return {};
    }
    if (info.isDir())
    {
        return QStringLiteral("a folder stands where the file should be");
    }
    QFile current(file);
    errno = 0;
    if (!info.isFile() || !current.open(QIODevice::ReadOnly))
    {
        return errno == EACCES || errno == EPERM ? QStringLiteral("no permission to read the file")
                                                 : QStringLiteral("the file could not be read");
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
