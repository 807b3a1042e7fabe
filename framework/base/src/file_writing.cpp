#include "framework/base/file_writing.hpp"

#include <QSaveFile>

#include <cerrno>

namespace Tavrin::Selvo::Framework
{

QString describeWriteError(int error, const QString& fallback)
{
    switch (error)
    {
    case ENOSPC:
        return QStringLiteral("no space left on the disk");
    case EDQUOT:
        return QStringLiteral("the disk quota is used up");
    case EFBIG:
        return QStringLiteral("the file is larger than the system allows");
    case EROFS:
        return QStringLiteral("the disk is read-only");
    case EACCES:
    case EPERM:
        return QStringLiteral("no permission to write there");
    case EIO:
        return QStringLiteral("the disk reported an error");
    default:
        return fallback.isEmpty() ? QStringLiteral("the file could not be written") : fallback;
    }
}

FileWriteResult writeFileWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that the error of each write reaches us with its errno, not at the commit.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, describeWriteError(errno, file.errorString())};
    qint64 written = 0;
    while (written < bytes.size())
    {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0 || file.error() != QFileDevice::NoError)
        {
            const int error = errno;
            const QString text = file.errorString();
            file.cancelWriting();
            return {false, describeWriteError(error, text)};
        }
        written += n;
    }
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
    {
        const int error = errno;
        const QString text = file.errorString();
        file.cancelWriting();
        return {false, describeWriteError(error, text)};
    }
    errno = 0;
    if (!file.commit())
        return {false, describeWriteError(errno, file.errorString())};
    return {true, {}};
}

} // namespace Tavrin::Selvo::Framework
