/*
 * Resolves relative names inside a root folder and reads regular files up to a size limit.
 * safeJoin checks a name first as text and then against the links on disk, and resolveInside adds
 * a search for other spellings of it. A refused name becomes an empty string, which
 * readRegularFile answers with nullopt, so callers can pass a result straight on.
 */
#include "framework/loading/safe_path.hpp"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tavrin::Selvo::Framework
{
namespace
{

bool isResourcePath(const QString& path)
{
    return path.startsWith(QLatin1Char(':'));
}

QString joinText(const QDir& root, const QString& cleanRelative)
{
    const QString base = root.path();
    if (base.endsWith(QLatin1Char('/')) || base.endsWith(QLatin1Char(':')))
        return base + cleanRelative;
    return base + QLatin1Char('/') + cleanRelative;
}

// The cleaned relative path, or an empty string when it is empty, absolute or leaves its folder.
QString cleanRelative(const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) || isResourcePath(relative))
        return {};
    const QString cleaned = QDir::cleanPath(relative);
    // Tested after cleaning, so "a/../b" passes as "b" while "a/../../b" becomes "../b" and is
    // refused.
    if (cleaned == QLatin1String(".") || cleaned == QLatin1String("..") ||
        cleaned.startsWith(QLatin1String("../")) || cleaned.startsWith(QLatin1Char('/')))
        return {};
    return cleaned;
}

// Whether the part of `joined` that exists resolves to a place inside root.
bool staysInside(const QDir& root, const QString& joined)
{
    const QString rootPath = root.absolutePath();
    const QString rootCanonical = QFileInfo(rootPath).canonicalFilePath();
    if (rootCanonical.isEmpty())
        return true; // nothing exists under a missing root
    // The closing slash keeps a sibling out: without it "/m/cat2" would pass as lying inside
    // "/m/cat".
    const QString prefix =
        rootCanonical.endsWith(QLatin1Char('/')) ? rootCanonical : rootCanonical + QLatin1Char('/');
    QString path = QFileInfo(joined).absoluteFilePath();
    // Climbs from the full path towards the root until something exists; the canonical path of
    // that part decides. A file yet to be created is thus judged by its nearest existing folder.
    while (path.size() > rootPath.size())
    {
        const QFileInfo info(path);
        // exists() is false for a link whose target is missing, so isSymLink() is needed to stop
        // at it.
        if (info.isSymLink() || info.exists())
        {
            const QString canonical = info.canonicalFilePath();
            if (canonical.isEmpty())
                return false; // a dangling link would be followed on writing
            return canonical == rootCanonical || canonical.startsWith(prefix);
        }
        path = info.absolutePath();
    }
    return true;
}

// Makes names equal that differ only in case or in how an accented letter is composed.
QString caseAndFormFolded(const QString& name)
{
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

} // namespace

QString safeJoin(const QDir& root, const QString& relative)
{
    const QString cleaned = cleanRelative(relative);
    if (cleaned.isEmpty())
        return {};
    const QString joined = joinText(root, cleaned);
    // Resource paths skip the check for links on disk.
    if (isResourcePath(root.path()))
        return joined;
    return staysInside(root, joined) ? joined : QString();
}

// The exact name wins. Otherwise each segment is matched by its folded form, so "Tex/A.PNG" can
// find tex/a.png. If that fails, the exact path is returned and the caller's open fails on it.
QString resolveInside(const QDir& root, const QString& relative)
{
    const QString joined = safeJoin(root, relative);
    if (joined.isEmpty())
        return {};
    const QFileInfo direct(joined);
    if (direct.exists() || direct.isSymLink())
        return joined;

    QDir folder = root;
    QString found;
    const QStringList segments = QDir::cleanPath(relative).split(QLatin1Char('/'));
    for (const QString& segment : segments)
    {
        QString name = segment;
        if (!QFileInfo::exists(folder.filePath(segment)))
        {
            const QString wanted = caseAndFormFolded(segment);
            const QStringList names =
                folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            QStringList matches;
            for (const QString& candidate : names)
            {
                if (caseAndFormFolded(candidate) == wanted)
                    matches.append(candidate);
            }
            // None or several matches: no guess is made between, say, a.png and A.png.
            if (matches.size() != 1)
                return joined;
            name = matches.front();
        }
        found = found.isEmpty() ? name : found + QLatin1Char('/') + name;
        folder.setPath(folder.filePath(name));
    }
    // The spelling found may lead through a link that the first check did not see, so it is
    // checked again.
    const QString resolved = safeJoin(root, found);
    return resolved.isEmpty() ? joined : resolved;
}

// An empty file gives an empty array, not nullopt; callers use this to tell empty from unreadable.
// A file of exactly maxBytes is still read.
std::optional<QByteArray> readRegularFile(const QString& path, std::int64_t maxBytes)
{
    if (path.isEmpty())
        return std::nullopt;
    if (isResourcePath(path))
    {
        QFile file(path);
        const QFileInfo info(path);
        if (!info.isFile() || info.size() > maxBytes || !file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    // Opened without blocking, so that a FIFO or a device never stalls the caller; only a regular
    // file is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat st
    {
    };
    // Asks the open descriptor rather than the path, so the file checked is the file read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxBytes)
    {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size())
    {
        const ssize_t n = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        // A signal interrupted the read before any data came, so it is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            ::close(fd);
            return std::nullopt;
        }
        // The file ended before the size fstat gave; the resize below then cuts off the
        // uninitialised rest.
        if (n == 0)
            break;
        filled += n;
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

} // namespace Tavrin::Selvo::Framework
