// Installing finished catalogue downloads into the user content folders under the official
// prefix. An archive is unpacked into a hidden staging folder beside its target first; only when
// every file is written are the older installation and the new one swapped in, so an install
// either completes or leaves the user folders as they were.

#include "folders.hpp"
#include "framework/loading/archive.hpp"
#include "online/staged_install.hpp"
#include "settings.hpp"
#include "settings_impl.hpp"

#include <framework/base/file_writing.hpp>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtDebug>

#include <algorithm>
#include <functional>

namespace Tavrin::Selvo::Vevo
{
namespace
{

const QString prefix = QLatin1String(officialPrefix);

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
    Installation installation(download.root, prefix);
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

// The download's installable entries; an archive that would lose a file is told to the user.
std::optional<InstallableFiles> readableEntries(Settings& settings, const QUrl& url, const QByteArray& data)
{
    QString error;
    auto entries = installableEntries(data, &error);
    if (!entries)
    {
        emit settings.contentInstallFailed(downloadFileName(url), error);
    }
    return entries;
}

// Installs a model or effect archive into root; the installed main file's entry name, or nothing
// when nothing was installed.
std::optional<QString> installPackage(Settings& settings, SettingsImpl& d, const QString& root,
                                      const QUrl& url, const QByteArray& data, const PackageKind& kind)
{
    const auto entries = readableEntries(settings, url, data);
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
    const auto main = installPackage(*this, *d, root, url, data,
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
    const auto main = installPackage(*this, *d, root, url, data,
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
    const auto entries = readableEntries(*this, url, data);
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
    const Framework::FileWriteResult written = Framework::writeFileWhole(target, data);
    if (!written)
    {
        qWarning() << "Failed to write file:" << target << written.reason;
        emit contentInstallFailed(file, written.reason);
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
