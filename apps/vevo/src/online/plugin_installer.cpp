/*
 * Checks a downloaded archive against the catalogue, finds the plug-in's program inside it and
 * writes the files out through Installation. The names must be readable, the file name must have a
 * catalogue entry, the digest must match and the program must lie in a folder before anything is
 * written; a failed check returns false. Then the entries are written and committed, the program
 * is made executable and its folder is opened. On the way the catalogue entries of this file name
 * lose their newVersion flag.
 */
#include "online/plugin_installer.hpp"

#include "online/download_manager.hpp"
#include "online/staged_install.hpp"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// Downloaded code is run later: it is taken only as the catalogue published it.
bool hasPublishedDigest(const PluginUpdateInfo& entry, const QByteArray& bytes)
{
    if (entry.hash.isEmpty())
    {
        qWarning() << "Plug-in archive refused, the catalogue names no hash:" << entry.file;
        return false;
    }
    // toHex gives lower-case digits, so the catalogue's text is lowered too: "AB12" there equals
    // "ab12" here.
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    if (QString::fromLatin1(digest) != entry.hash.toLower())
    {
        qWarning() << "Plug-in archive refused, its hash differs from the catalogue's:" << entry.file;
        return false;
    }
    return true;
}

} // namespace

bool installPluginArchive(std::optional<UpdateInfo>& catalogue, const QString& pluginDir, const QUrl& url,
                          const QByteArray& bytes)
{
    std::vector<QString> names;
    try
    {
        names = Framework::entries(bytes);
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
        return false;
    }
    if (!catalogue)
    {
        return false;
    }
    // Decoded, so that "My%20Tool.zip" in the address finds "My Tool.zip" in the catalogue.
    const QString file = url.fileName(QUrl::FullyDecoded);
    auto entry = std::find_if(catalogue->plugins.begin(), catalogue->plugins.end(),
                              [&](const PluginUpdateInfo& p) { return p.file == file; });
    if (entry == catalogue->plugins.end() || !hasPublishedDigest(*entry, bytes))
    {
        return false;
    }
    const QString program = entry->program;
    entry->newVersion = false;

    QStringList matches;
    for (const QString& name : names)
    {
        if (isInstallableName(name) && name.endsWith(program))
        {
            matches.append(name);
        }
    }
    if (matches.isEmpty())
    {
        qWarning() << "Not exists" << program << "in zip.";
        return false;
    }
    if (matches.size() > 1)
    {
        qWarning() << "Too many" << program << "files found in zip.";
    }
    // With several matches the last in archive order wins: of a/run and b/run it is b/run.
    const QString chosen = matches.last();
    // The prefix goes in front of the archive's top folder; a program at the archive's root has no
    // folder to carry it and is refused.
    if (!chosen.contains(u'/'))
    {
        return false;
    }
    for (PluginUpdateInfo& p : catalogue->plugins)
    {
        if (p.file == file)
        {
            p.newVersion = false;
        }
    }

    const QString prefix = QLatin1String(DownloadManager::officialPluginPrefix);
    // With the plug-in folder /p, the entry Foo/run becomes /p/selvo_official_Foo/run.
    const QString installPath = QDir::cleanPath(pluginDir + u'/' + prefix + chosen);
    QStringList removals;
    const QFileInfo existing(installPath);
    // Only a real folder inside the plug-in folder is taken away.
    if (isOwnFolder(existing) && installPath.startsWith(QDir::cleanPath(pluginDir) + u'/'))
    {
        qDebug() << "Remove download dir:" << installPath;
        // Only noted here: the list goes to commit, which is reached after the entries were read
        // and written.
        removals.append(installPath);
    }

    const std::optional<InstallableFiles> files = installableEntries(bytes);
    if (!files)
    {
        return false;
    }
    Installation installation(pluginDir, prefix);
    if (!installation.write(files->entries) || !installation.commit(removals))
    {
        return false;
    }
    QFile programFile(installPath);
    // The other permission bits are kept. A failure here only warns, and the install still counts
    // as done.
    if (!programFile.setPermissions(programFile.permissions() | QFileDevice::ExeOwner))
    {
        qWarning() << "Failed to make the plug-in program executable:" << installPath;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(installPath).absolutePath()));
    return true;
}

} // namespace Tavrin::Selvo::Vevo
