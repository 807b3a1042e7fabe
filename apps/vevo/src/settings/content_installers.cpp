// Installing finished catalogue downloads into the user content folders under the official
// prefix. An archive is unpacked into a hidden staging folder beside its target first; only when
// every file is written are the older installation and the new one swapped in, so an install
// either completes or leaves the user folders as they were.

#include "folders.hpp"
#include "framework/loading/archive.hpp"
#include "settings.hpp"
#include "settings_impl.hpp"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtDebug>

#include <algorithm>
#include <functional>

namespace Tavrin::Selvo::Vevo
{
namespace
{

const QString prefix = QLatin1String(officialPrefix);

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

struct InstallableFiles
{
    // One per name, the first of a repeated name (as the archive load takes it), in archive order.
    QList<Framework::ArchiveEntry> entries;
    // The name of every installable entry, repeats included, in archive order.
    QStringList allNames;
};

// The archive's files that may be installed; nothing, with the reader's failure, for data that is
// no archive.
std::optional<InstallableFiles> installableEntries(const QByteArray& data)
{
    QList<Framework::ArchiveEntry> all;
    try
    {
        all = Framework::unzipOnMemory(data);
    }
    catch (const std::exception& e)
    {
        qWarning() << "Failed to read the downloaded archive:" << e.what();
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
            ok = QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::copy(entry.filePath(), to);
        }
        if (!ok)
        {
            qWarning() << "Failed to keep file of the installed version:" << entry.filePath();
            return false;
        }
    }
    return true;
}

class Installation
{
public:
    // The content folder is made first: the staging folder lies inside it, on the same disk.
    explicit Installation(const QString& root)
        : root(root), made(QDir().mkpath(root)), staging(stagingPath(root))
    {
    }

    // Writes every entry under the prefix into the staging folder; false at the first file that
    // cannot be written, with the target named as the installed file would be.
    bool write(const QList<Framework::ArchiveEntry>& entries)
    {
        if (!made || !staging.isValid())
        {
            qWarning() << "Failed to create dir:" << QFileInfo(root).absoluteFilePath();
            return false;
        }
        for (const auto& [name, bytes] : entries)
        {
            const QString path = staging.filePath(prefix + name);
            const QString target = QDir(root).filePath(prefix + name);
            const QString folder = QFileInfo(path).absolutePath();
            if (!QDir(folder).exists() && !QDir().mkpath(folder))
            {
                qWarning() << "Failed to create dir:" << QFileInfo(target).absolutePath();
            }
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            {
                qWarning() << "Failed to open file:" << target;
                return false;
            }
            if (file.write(bytes) != bytes.size() || !file.flush())
            {
                qWarning() << "Failed to write file:" << target;
                return false;
            }
            tops.insert((prefix + name).section(u'/', 0, 0));
        }
        return true;
    }

    // Takes the older installations away and the staged files into their places; on any failure
    // everything goes back as it was.
    bool commit(const QStringList& removals)
    {
        const QDir backups(staging.filePath(QStringLiteral(".replaced")));
        if (!QDir().mkpath(backups.path()))
        {
            qWarning() << "Failed to create dir:" << backups.path();
            return false;
        }
        QList<std::pair<QString, QString>> moved; // (from, to), undone in reverse
        const auto move = [&](const QString& from, const QString& to)
        {
            if (!QDir().rename(from, to))
            {
                qWarning() << "Failed to move" << from << "to" << to;
                return false;
            }
            moved.append({from, to});
            return true;
        };
        const auto rollBack = [&]
        {
            for (auto it = moved.crbegin(); it != moved.crend(); ++it)
            {
                QDir().rename(it->second, it->first);
            }
            return false;
        };

        int backup = 0;
        for (const QString& folder : removals)
        {
            if (!move(folder, backups.filePath(QString::number(backup++))))
            {
                return rollBack();
            }
        }
        for (const QString& top : std::as_const(tops))
        {
            const QString staged = staging.filePath(top);
            const QString target = QDir(root).filePath(top);
            const QFileInfo existing(target);
            if (existing.exists() || existing.isSymLink())
            {
                if (existing.isSymLink() || existing.isDir() != QFileInfo(staged).isDir())
                {
                    qWarning() << "Failed to open file:" << target;
                    return rollBack();
                }
                if ((existing.isDir() && !mergeExisting(target, staged)) ||
                    !move(target, backups.filePath(QString::number(backup++))))
                {
                    return rollBack();
                }
            }
            if (!move(staged, target))
            {
                return rollBack();
            }
        }
        return true;
    }

private:
    static QString stagingPath(const QString& root)
    {
        return QDir(root).filePath(QStringLiteral(".selvo_install_XXXXXX"));
    }

    QString root;
    bool made;
    QTemporaryDir staging;
    QSet<QString> tops;
};

struct Download
{
    QString root;     // the user content folder
    QString file;     // the download address's file name
    QString mainFile; // the entry that an old plain folder must hold to count as this download
};

// The older installations that this download replaces: the official folder of its stem, else a
// plain folder of that name, but the plain one only when it holds the downloaded main file (it
// may be the user's own registration of that name).
QStringList replacedFolders(const Download& download)
{
    const QString name = fileStem(download.file);
    if (download.file.startsWith(prefix) || name.isEmpty())
    {
        return {};
    }
    const QDir root(download.root);
    const QFileInfo official(root.filePath(prefix + name));
    if (isOwnFolder(official))
    {
        qDebug() << "Remove selvo official Dir:" << official.filePath();
        return {official.filePath()};
    }
    const QFileInfo plain(root.filePath(name));
    if (!isOwnFolder(plain))
    {
        return {};
    }
    const QString inside = download.mainFile.section(u'/', 1);
    if (inside.isEmpty() || !QFileInfo(QDir(plain.filePath()).filePath(inside)).isFile())
    {
        qWarning() << "Old format Dir kept, it does not hold the downloaded file:" << plain.filePath();
        return {};
    }
    qDebug() << "Remove old format Dir:" << plain.filePath();
    return {plain.filePath()};
}

bool install(const Download& download, const QList<Framework::ArchiveEntry>& entries)
{
    Installation installation(download.root);
    return installation.write(entries) && installation.commit(replacedFolders(download));
}

QStringList namesOf(const QList<Framework::ArchiveEntry>& entries)
{
    QStringList names;
    for (const auto& entry : entries)
    {
        names.append(entry.first);
    }
    return names;
}

struct PackageKind
{
    const char* suffix;
    const char* missing;
    const char* tooMany;
    const char* catalogueKind;
};

// The main file of a model or effect archive: the last of its kind, which must lie in a folder.
// Every entry counts, so a repeated main file is as many main files as a second one.
std::optional<QString> packageMainFile(const QStringList& names, const PackageKind& kind)
{
    QStringList candidates;
    for (const QString& name : names)
    {
        if (name.endsWith(QLatin1String(kind.suffix)))
        {
            candidates.append(name);
        }
    }
    if (candidates.isEmpty())
    {
        qWarning() << kind.missing;
        return std::nullopt;
    }
    if (candidates.size() > 1)
    {
        qWarning() << kind.tooMany;
    }
    if (!candidates.last().contains(u'/'))
    {
        return std::nullopt;
    }
    return candidates.last();
}

QString downloadFileName(const QUrl& url)
{
    return url.fileName(QUrl::FullyDecoded);
}

// Installs a model or effect archive into root; the installed main file's entry name, or nothing
// when nothing was installed.
std::optional<QString> installPackage(SettingsImpl& d, const QString& root, const QUrl& url,
                                      const QByteArray& data, const PackageKind& kind)
{
    const auto entries = installableEntries(data);
    if (!entries)
    {
        return std::nullopt;
    }
    const auto main = packageMainFile(entries->allNames, kind);
    const QString file = downloadFileName(url);
    if (!main || !install({root, file, *main}, entries->entries))
    {
        return std::nullopt;
    }
    d.clearNewVersionMark(QLatin1String(kind.catalogueKind), file);
    return main;
}

} // namespace

void Settings::installModelArchive(const QUrl& url, const QByteArray& data)
{
    const QString root = userModelDir();
    const auto main = installPackage(*d, root, url, data,
                                     {".model3.json", "Not exists model.json in zip.",
                                      "Too many model.json files found in zip.", "models"});
    if (main)
    {
        updateModelList();
        emit modelListChanged();
        emit modelRegistered(*main, root + u'/' + prefix + *main, true);
    }
}

void Settings::installEffectArchive(const QUrl& url, const QByteArray& data)
{
    const QString root = userEffectDir();
    const auto main = installPackage(*d, root, url, data,
                                     {".effect.json", "Not exists effect.json in zip.",
                                      "Too many effect.json files found in zip.", "effects"});
    if (main)
    {
        updateEffectList();
        emit effectListChanged();
        emit effectRegistered(*main, root + u'/' + prefix + *main);
    }
}

void Settings::installItemArchive(const QUrl& url, const QByteArray& data)
{
    const auto entries = installableEntries(data);
    if (!entries)
    {
        return;
    }
    QStringList pictures;
    QString main;
    for (const QString& name : namesOf(entries->entries))
    {
        if (name.endsWith(QLatin1String(".model3.json")) || name.endsWith(QLatin1String(".gif")))
        {
            main = name;
            break;
        }
        if (name.endsWith(QLatin1String(".png")) && !name.contains(QLatin1String("ico_")))
        {
            pictures.append(name);
        }
    }
    if (main.isEmpty() && pictures.isEmpty())
    {
        qWarning() << "Not exists candidate in zip.";
        return;
    }
    if (main.isEmpty() && pictures.size() == 1)
    {
        main = pictures.first();
    }

    const QString root = userItemDir();
    const QString file = downloadFileName(url);
    QString registeredPath = root + u'/' + prefix + fileStem(file);
    if (!main.isEmpty())
    {
        registeredPath += u'/' + main.section(u'/', -1);
        qInfo() << registeredPath;
    }
    // A sequence has no main file: its first picture tells an old folder of the same download.
    if (!install({root, file, main.isEmpty() ? pictures.first() : main}, entries->entries))
    {
        return;
    }
    d->clearNewVersionMark(QStringLiteral("items"), file);
    updateItemList();
    emit itemListChanged();
    emit itemRegistered(main, registeredPath, true);
}

void Settings::installBackgroundFile(const QUrl& url, const QByteArray& data)
{
    const QString file = downloadFileName(url);
    if (file.isEmpty())
    {
        qWarning() << "Background download without a file name:" << url;
        return;
    }
    const QString folder = userBackgroundDir();
    const QString target = QDir(folder).filePath(prefix + file);
    const QFileInfo existing(target);
    const bool replaces = existing.exists() || existing.isSymLink();
    if (replaces)
    {
        qWarning() << "File already exists:" << target;
        // A regular file is replaced as the new one is committed; anything else goes first.
        if ((existing.isSymLink() || !existing.isFile()) && (existing.isDir() || !QFile::remove(target)))
        {
            qWarning() << "Failed to remove:" << target;
            return;
        }
    }
    if (!QDir(folder).exists())
    {
        if (!QDir().mkpath(folder))
        {
            qWarning() << "Failed to create dir:" << folder;
            return;
        }
        qDebug() << "Created dir:" << folder;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
    {
        qWarning() << "Failed to open file:" << target;
        return;
    }
    out.write(data);
    if (!out.commit())
    {
        qWarning() << "Failed to write file:" << target;
        return;
    }
    if (replaces)
    {
        qWarning() << "Removed:" << target;
    }
    d->clearNewVersionMark(QStringLiteral("backgrounds"), file);
    updateBackgroundList();
    emit backgroundListChanged();
    emit backgroundRegistered(url.toString(), target);
}

} // namespace Tavrin::Selvo::Vevo
