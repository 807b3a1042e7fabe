#include "online/staged_install.hpp"

#include "framework/loading/model_folder.hpp"

#include <QDirIterator>

#include <algorithm>

namespace Tavrin::Selvo::Vevo
{

// Entry names are data from the network: one that could climb out of its own top folder, or that
// means something else to another system, is not installed.
bool isInstallableName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
    {
        return false;
    }
    const QStringList segments = name.split(u'/');
    return std::none_of(segments.begin(), segments.end(), [](const QString& s) { return s == u".."; });
}

// The archive's files that may be installed; nothing, with the reader's failure, for data that is
// no archive.
std::optional<InstallableFiles> installableEntries(const QByteArray& data, QString* error)
{
    QList<Framework::ArchiveEntry> all;
    try
    {
        all = Framework::unzipWholeOnMemory(data);
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to read the downloaded archive:" << e.what();
        if (error)
        {
            *error = QString::fromUtf8(e.what());
        }
        return std::nullopt;
    }
    InstallableFiles files;
    QSet<QString> seen;
    for (const auto& [entryName, bytes] : std::as_const(all))
    {
        if (!isInstallableName(entryName))
        {
            qWarning() << "Skipped zip entry outside its folder:" << entryName;
            continue;
        }
        const QString name = QDir::cleanPath(entryName);
        if (name.isEmpty() || name == u".")
        {
            continue;
        }
        files.allNames.append(name);
        if (seen.contains(name))
        {
            qWarning() << "Skipped repeated zip entry, the first one is installed:" << name;
            continue;
        }
        seen.insert(name);
        files.entries.append({name, bytes});
    }
    return files;
}

// A real folder (no link) directly inside the content folder.
bool isOwnFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

// Everything of target that the staged copy does not hold, copied into it, so that an archive
// written over an existing folder keeps the files it does not bring.
bool mergeExisting(const QString& target, const QString& staged)
{
    const QDir from(target);
    QDirIterator it(target, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QFileInfo entry(it.next());
        const QString to = staged + u'/' + from.relativeFilePath(entry.filePath());
        if (QFileInfo(to).exists() || QFileInfo(to).isSymLink())
        {
            continue;
        }
        bool ok = true;
        if (entry.isSymLink())
        {
            ok = QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::link(entry.symLinkTarget(), to);
        }
        else if (entry.isDir())
        {
            ok = QDir().mkpath(to);
        }
        else
        {
            ok = QDir().mkpath(QFileInfo(to).absolutePath()) &&
                 Framework::copyFileOverwrite(entry.filePath(), to);
        }
        if (!ok)
        {
            qWarning() << "Failed to keep file of the installed version:" << entry.filePath();
            return false;
        }
    }
    return true;
}

} // namespace Tavrin::Selvo::Vevo
