/*
 * Rebuilds the lists of models, items, backgrounds and effects from the user's folders, sorts them
 * and hands them out by reference, count or position. A refresh scans one folder, replaces the
 * matching list in the shared SettingsImpl object, sorts it and then runs the matching
 * findDownload step on it. Models, items and effects are read one subfolder at a time through a
 * reader that may decline a folder, while backgrounds are plain files. Script paths are also
 * compared with the disk when their folder changes, so that listeners hear of single additions and
 * removals.
 */
#include "folders.hpp"
#include "settings.hpp"
#include "settings_impl.hpp"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QtDebug>

#include <algorithm>
#include <tuple>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// The folder entries of a user content folder in its default order; empty, with the list's
// warning, when the folder is missing.
QFileInfoList folderEntries(const QString& path, QDir::Filters filters, const char* missing)
{
    const QDir folder(path);
    if (!folder.exists())
    {
        qWarning() << missing << folder;
        return {};
    }
    return folder.entryInfoList(filters);
}

// A folder for which the reader returns nothing is skipped and the scan goes on, but an exception
// from the reader ends it. The callers assign the result, so a missing root empties the old list,
// while an exception leaves it as it was.
template <typename Info, typename Reader>
QList<Info> scanFolders(const QString& path, const char* missing, Reader read)
{
    QList<Info> list;
    for (const QFileInfo& entry : folderEntries(path, QDir::Dirs | QDir::NoDotAndDotDot, missing))
    {
        if (auto info = read(QDir(entry.filePath())))
        {
            list.append(std::move(*info));
        }
    }
    return list;
}

// Favourites are matched by folder name, not by display name: a modelJsonPath of
// "/models/cat/a.json" gives "cat".
QString modelFolderName(const ModelInfo& info)
{
    return QFileInfo(info.modelJsonPath).dir().dirName();
}

} // namespace

void SettingsImpl::updateModelInfoList()
{
    modelInfoList = scanFolders<ModelInfo>(userModelDir(), "Model dir not found!", readModelInfo);
    sortModelList();
}

void SettingsImpl::updateItemInfoList()
{
    itemInfoList = scanFolders<ItemInfo>(userItemDir(), "Item dir not found!", readItemInfo);
    sortItemList();
}

void SettingsImpl::updateBackgroundInfoList()
{
    // This list is appended to in place instead of being assigned, so without the clear a second
    // refresh would show each file twice.
    backgroundInfoList.clear();
    const QMimeDatabase mimes;
    for (const QFileInfo& entry :
         folderEntries(userBackgroundDir(), QDir::Files | QDir::NoDotAndDotDot, "Background dir not found!"))
    {
        BackgroundInfo info;
        info.url = entry.filePath();
        // Only the display name loses the prefix; url keeps the real file name, which is needed to
        // open the file.
        info.name = entry.fileName().remove(QLatin1String(officialPrefix));
        info.isLocal = true;
        const QMimeType type = mimes.mimeTypeForFile(info.url);
        if (type.isValid())
        {
            info.mimeType = type.name();
        }
        else
        {
            // A file without a valid type still gets its entry, only with mimeType left at its
            // default.
            qWarning() << "Background: Invalid mime type for" << info.url;
        }
        backgroundInfoList.append(info);
    }
    sortBackgroundList();
}

void SettingsImpl::updateEffectInfoList()
{
    effectInfoList = scanFolders<EffectInfo>(userEffectDir(), "Effect dir not found!", readEffectInfo);
    sortEffectList();
}

void SettingsImpl::sortModelList()
{
    const QStringList& favorites = ini.favoriteModels;
    std::sort(
        modelInfoList.begin(), modelInfoList.end(),
        [&](const ModelInfo& a, const ModelInfo& b)
        {
            // The flags are negated because false sorts before true: favourites come first, then
            // local models, then names in order. A favourite "Zed" that is not local gives (false,
            // true, "Zed") and so precedes a local "Abe" with (true, false, "Abe").
            return std::make_tuple(!favorites.contains(modelFolderName(a)), !a.isLocal, a.property.name) <
                   std::make_tuple(!favorites.contains(modelFolderName(b)), !b.isLocal, b.property.name);
        });
}

void SettingsImpl::sortItemList()
{
    const QStringList& favorites = ini.favoriteItems;
    std::sort(
        itemInfoList.begin(), itemInfoList.end(),
        [&](const ItemInfo& a, const ItemInfo& b)
        {
            // The same key as for models, but the folder name comes straight from homeDir. The
            // display name cannot serve here, since a document or a single image may have replaced
            // it.
            return std::make_tuple(!favorites.contains(a.homeDir.dirName()), !a.isLocal, a.property.name) <
                   std::make_tuple(!favorites.contains(b.homeDir.dirName()), !b.isLocal, b.property.name);
        });
}

void SettingsImpl::sortBackgroundList()
{
    std::sort(backgroundInfoList.begin(), backgroundInfoList.end(),
              [](const BackgroundInfo& a, const BackgroundInfo& b)
              { return std::make_tuple(!a.isLocal, a.name) < std::make_tuple(!b.isLocal, b.name); });
}

void SettingsImpl::sortEffectList()
{
    std::sort(effectInfoList.begin(), effectInfoList.end(),
              [](const EffectInfo& a, const EffectInfo& b)
              { return std::make_tuple(!a.isLocal, a.name) < std::make_tuple(!b.isLocal, b.name); });
}

// Fills the list without a signal. onScriptFolderChanged later compares the disk with this list,
// so scripts found here are not announced as new.
void SettingsImpl::updateScriptList()
{
    applicationScriptPaths.clear();
    const QDir folder(userApplicationScriptDir(), QStringLiteral("*.js"));
    for (const QFileInfo& entry : folder.entryInfoList())
    {
        applicationScriptPaths.append(entry.absoluteFilePath());
    }
}

void Settings::onScriptFolderChanged(const QString& path)
{
    qDebug() << "App Scripts Dir Changed" << path;
    const QDir folder(userApplicationScriptDir(), QStringLiteral("*.js"));
    QStringList present;
    for (const QFileInfo& entry : folder.entryInfoList())
    {
        present.append(entry.absoluteFilePath());
    }
    for (const QString& script : std::as_const(present))
    {
        if (!d->applicationScriptPaths.contains(script))
        {
            d->applicationScriptPaths.append(script);
            emit scriptPathAppended(script);
        }
    }
    // The index moves on only past an entry that stays, because takeAt shifts the next entry into
    // position i. With [a, b, c] and only c present, i stays 0 for two removals and then c is
    // kept.
    for (qsizetype i = 0; i < d->applicationScriptPaths.size();)
    {
        if (present.contains(d->applicationScriptPaths[i]))
        {
            ++i;
            continue;
        }
        // The entry is taken out before the signal, so a listener that looks at the list no longer
        // finds it there.
        const QString removed = d->applicationScriptPaths.takeAt(i);
        emit scriptPathRemoved(removed);
    }
}

// A refresh is the folder scan followed by the catalogue merge.
void Settings::updateModelList()
{
    d->updateModelInfoList();
    d->findDownloadModelInfoList();
}

void Settings::updateItemList()
{
    d->updateItemInfoList();
    d->findDownloadItemInfoList();
}

void Settings::updateBackgroundList()
{
    d->updateBackgroundInfoList();
    d->findDownloadBackgroundInfoList();
}

void Settings::updateEffectList()
{
    d->updateEffectInfoList();
    d->findDownloadEffectInfoList();
}

// Orders the present list again without reading the disk, which is enough when only the favourites
// have changed.
void Settings::sortModelList()
{
    d->sortModelList();
}

void Settings::sortItemList()
{
    d->sortItemList();
}

void Settings::sortBackgroundList()
{
    d->sortBackgroundList();
}

int Settings::modelInfoCount() const
{
    return int(d->modelInfoList.size());
}

int Settings::itemInfoCount() const
{
    return int(d->itemInfoList.size());
}

int Settings::backgroundInfoCount() const
{
    return int(d->backgroundInfoList.size());
}

int Settings::effectInfoCount() const
{
    return int(d->effectInfoList.size());
}

// The path is compared as a plain string, so another spelling of the same file is not found. The
// result is -1 when nothing matches, and an index holds only until the list is next sorted or
// refreshed.
int Settings::modelIndex(const QString& path) const
{
    for (int i = 0; i < d->modelInfoList.size(); ++i)
    {
        if (d->modelInfoList[i].modelJsonPath == path)
        {
            return i;
        }
    }
    return -1;
}

// The reference is to the live list, which the next refresh or sort changes; copy it to keep a
// snapshot.
const QList<ModelInfo>& Settings::modelInfoList() const
{
    return d->modelInfoList;
}

const QList<ItemInfo>& Settings::itemInfoList() const
{
    return d->itemInfoList;
}

const QList<BackgroundInfo>& Settings::backgroundInfoList() const
{
    return d->backgroundInfoList;
}

const QList<EffectInfo>& Settings::effectInfoList() const
{
    return d->effectInfoList;
}

} // namespace Tavrin::Selvo::Vevo
