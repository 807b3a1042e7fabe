#include "online/download_manager.hpp"
#include "settings.hpp"
#include "settings_impl.hpp"

#include <QDate>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>

namespace Tavrin::Selvo::Vevo
{
namespace
{

const QString prefix = QLatin1String(officialPrefix);

QString catalogueAddress(const UpdateInfo& info, const char* kind, const QString& file)
{
    return QStringLiteral("%1/%2/%3").arg(info.baseUrl, QLatin1String(kind), file);
}

QString dataUrl(const QString& icon)
{
    return icon.isEmpty() ? QString() : QStringLiteral("data:image/png;base64,%1").arg(icon);
}

bool isNewest(const QDate& date)
{
    return date.daysTo(QDate::currentDate()) < 30;
}

std::optional<Framework::TextMap> textMap(const std::optional<LanguageTable>& table)
{
    if (!table)
    {
        return std::nullopt;
    }
    Framework::TextMap map;
    for (auto it = table->begin(); it != table->end(); ++it)
    {
        map.insert(it.key(), it.value());
    }
    return map;
}

ItemType itemTypeFromCatalogue(const QString& type)
{
    if (type == u"tavrin")
    {
        return ModelItem;
    }
    if (type == u"animated")
    {
        return AnimatedImageItem;
    }
    if (type == u"still")
    {
        return StillImageItem;
    }
    return OtherItem;
}

QString modelKey(const ModelInfo& info)
{
    return QFileInfo(info.modelJsonPath).dir().dirName();
}

QString itemKey(const ItemInfo& info)
{
    return info.homeDir.dirName();
}

template <typename Info> QString nameKey(const Info& info)
{
    return info.name;
}

// The list entry that a catalogue file stands for: an official name exactly, else the official
// folder before a plain one of the same name.
template <typename Info, typename Key>
int matchCatalogue(const QList<Info>& list, const QString& file, bool byStem, Key key)
{
    const QString value = byStem ? fileStem(file) : file;
    if (file.startsWith(prefix))
    {
        for (int i = 0; i < list.size(); ++i)
        {
            if (key(list[i]) == value)
            {
                return i;
            }
        }
        return -1;
    }
    int official = -1;
    int plain = -1;
    for (int i = 0; i < list.size(); ++i)
    {
        const QString k = key(list[i]);
        if (k == prefix + value)
        {
            official = i;
        }
        if (k == value)
        {
            plain = i;
        }
    }
    return official >= 0 ? official : plain;
}

// One kind of catalogue entry merged into its list: a matched entry with a newer version is
// marked, the others are appended as catalogue-only records sorted by name.
template <typename Info, typename Entry, typename Key, typename Mark, typename Make, typename Name>
void mergeCatalogue(QList<Info>& list, const QList<Entry>& entries, bool byStem, Key key, Mark mark,
                    Make make, Name name)
{
    QList<Info> added;
    for (const Entry& entry : entries)
    {
        const int index = matchCatalogue(list, entry.file, byStem, key);
        if (index < 0)
        {
            added.append(make(entry));
        }
        else if (entry.newVersion)
        {
            mark(list[index], entry);
        }
    }
    std::stable_sort(added.begin(), added.end(),
                     [&](const Info& a, const Info& b) { return name(a) < name(b); });
    list.append(added);
}

// The texts and icon of a catalogue-only model or item.
template <typename Property> void takeTexts(Property& property, const ModelUpdateInfo& entry)
{
    property.name = entry.name;
    property.names = textMap(entry.names);
    property.description = entry.description;
    property.descriptions = textMap(entry.descriptions);
    property.icon = dataUrl(entry.icon);
}

QString installedKey(const QString& kind, const BaseInfo& entry)
{
    return QStringList{kind, entry.file, entry.version.toString(), entry.date.toString(Qt::ISODate)}.join(
        u'\n');
}

template <typename Entry>
void clearMarks(QList<Entry>& entries, const QString& kind, const QSet<QString>& installed)
{
    for (Entry& entry : entries)
    {
        if (entry.newVersion && installed.contains(installedKey(kind, entry)))
        {
            entry.newVersion = false;
        }
    }
}

template <typename Entry>
void rememberInstalled(const QList<Entry>& entries, const QString& kind, const QString& file,
                       QSet<QString>& installed)
{
    for (const Entry& entry : entries)
    {
        if (entry.file == file)
        {
            installed.insert(installedKey(kind, entry));
        }
    }
}

// Model and item entries: the stem of the catalogue file, plain or with the official prefix, is
// the folder name.
auto stemNames(const QString& folderName)
{
    return [folderName](const BaseInfo& entry)
    { return fileStem(entry.file) == folderName || prefix + fileStem(entry.file) == folderName; };
}

// The first catalogue entry of a flagged list entry, by the kind's own comparison.
template <typename Entry, typename Matches>
QUrl newVersionAddress(const UpdateInfo& info, const QList<Entry>& entries, const char* kind, Matches matches,
                       const char* missing)
{
    for (const Entry& entry : entries)
    {
        if (matches(entry))
        {
            return QUrl(catalogueAddress(info, kind, entry.file));
        }
    }
    qWarning() << missing;
    return {};
}

} // namespace

DownloadManager* SettingsImpl::downloadManager() const
{
    if (!downloads && hub)
    {
        downloads = hub->findChild<DownloadManager*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return downloads;
}

std::optional<UpdateInfo> SettingsImpl::catalogue() const
{
    DownloadManager* manager = downloadManager();
    if (!manager)
    {
        return std::nullopt;
    }
    std::optional<UpdateInfo> info = manager->updateInfo();
    if (info && !installedEntries.isEmpty())
    {
        clearMarks(info->models, QStringLiteral("models"), installedEntries);
        clearMarks(info->items, QStringLiteral("items"), installedEntries);
        clearMarks(info->backgrounds, QStringLiteral("backgrounds"), installedEntries);
        clearMarks(info->effects, QStringLiteral("effects"), installedEntries);
    }
    return info;
}

void SettingsImpl::clearNewVersionMark(const QString& kind, const QString& file)
{
    const std::optional<UpdateInfo> info = catalogue();
    if (!info)
    {
        return;
    }
    if (kind == u"models")
    {
        rememberInstalled(info->models, kind, file, installedEntries);
    }
    else if (kind == u"items")
    {
        rememberInstalled(info->items, kind, file, installedEntries);
    }
    else if (kind == u"backgrounds")
    {
        rememberInstalled(info->backgrounds, kind, file, installedEntries);
    }
    else if (kind == u"effects")
    {
        rememberInstalled(info->effects, kind, file, installedEntries);
    }
}

void SettingsImpl::findDownloadModelInfoList()
{
    const std::optional<UpdateInfo> info = catalogue();
    if (!info)
    {
        return;
    }
    mergeCatalogue(
        modelInfoList, info->models, true, modelKey,
        [](ModelInfo& found, const BaseInfo&) { found.newVersion = true; },
        [&](const ModelUpdateInfo& entry)
        {
            ModelInfo record;
            record.modelJsonPath = catalogueAddress(*info, "models", entry.file);
            takeTexts(record.property, entry);
            record.newest = isNewest(entry.date);
            return record;
        },
        [](const ModelInfo& i) { return i.property.name; });
}

void SettingsImpl::findDownloadItemInfoList()
{
    const std::optional<UpdateInfo> info = catalogue();
    if (!info)
    {
        return;
    }
    mergeCatalogue(
        itemInfoList, info->items, true, itemKey,
        [](ItemInfo& found, const BaseInfo&) { found.newVersion = true; },
        [&](const ItemUpdateInfo& entry)
        {
            ItemInfo record;
            record.homeDir = QDir(entry.file);
            record.url = catalogueAddress(*info, "items", entry.file);
            takeTexts(record.property, entry);
            record.type = itemTypeFromCatalogue(entry.type);
            record.newest = isNewest(entry.date);
            return record;
        },
        [](const ItemInfo& i) { return i.property.name; });
}

void SettingsImpl::findDownloadBackgroundInfoList()
{
    const std::optional<UpdateInfo> info = catalogue();
    if (!info)
    {
        return;
    }
    const auto address = [&](const BaseInfo& entry)
    { return QUrl(catalogueAddress(*info, "backgrounds", entry.file)); };
    mergeCatalogue(
        backgroundInfoList, info->backgrounds, false, nameKey<BackgroundInfo>,
        [&](BackgroundInfo& found, const BaseInfo& entry)
        {
            found.newVersion = true;
            found.downloadUrl = address(entry);
        },
        [&](const BackgroundUpdateInfo& entry)
        {
            BackgroundInfo record;
            record.name = entry.file;
            record.url = dataUrl(entry.icon);
            record.mimeType = entry.type;
            record.newest = isNewest(entry.date);
            record.downloadUrl = address(entry);
            return record;
        },
        nameKey<BackgroundInfo>);
}

void SettingsImpl::findDownloadEffectInfoList()
{
    const std::optional<UpdateInfo> info = catalogue();
    if (!info)
    {
        return;
    }
    const auto address = [&](const BaseInfo& entry)
    { return QUrl(catalogueAddress(*info, "effects", entry.file)); };
    mergeCatalogue(
        effectInfoList, info->effects, true, nameKey<EffectInfo>,
        [&](EffectInfo& found, const BaseInfo& entry)
        {
            found.newVersion = true;
            found.downloadUrl = address(entry);
        },
        [&](const EffectUpdateInfo& entry)
        {
            EffectInfo record;
            record.name = entry.name;
            if (entry.names)
            {
                record.names = *entry.names;
            }
            record.icon = dataUrl(entry.icon);
            record.newest = isNewest(entry.date);
            record.downloadUrl = address(entry);
            return record;
        },
        nameKey<EffectInfo>);
}

QUrl SettingsImpl::findNewVersionModel(int index) const
{
    const std::optional<UpdateInfo> info = catalogue();
    if (!info || !modelInfoList[index].newVersion)
    {
        return {};
    }
    return newVersionAddress(*info, info->models, "models", stemNames(modelKey(modelInfoList[index])),
                             "Model download url not found!");
}

QUrl SettingsImpl::findNewVersionItem(int index) const
{
    const std::optional<UpdateInfo> info = catalogue();
    if (!info || !itemInfoList[index].newVersion)
    {
        return {};
    }
    return newVersionAddress(*info, info->items, "items", stemNames(itemKey(itemInfoList[index])),
                             "Item download url not found!");
}

QUrl SettingsImpl::findNewVersionBackground(int index) const
{
    const std::optional<UpdateInfo> info = catalogue();
    if (!info || !backgroundInfoList[index].newVersion)
    {
        return {};
    }
    const QString key = backgroundInfoList[index].name;
    return newVersionAddress(
        *info, info->backgrounds, "backgrounds",
        [&](const BackgroundUpdateInfo& entry) { return entry.file == key || prefix + entry.file == key; },
        "Background download url not found!");
}

QUrl SettingsImpl::findNewVersionEffect(int index) const
{
    const std::optional<UpdateInfo> info = catalogue();
    if (!info || !effectInfoList[index].newVersion)
    {
        return {};
    }
    const QString key = effectInfoList[index].name;
    return newVersionAddress(
        *info, info->effects, "effects",
        [&](const EffectUpdateInfo& entry) { return entry.name == key || prefix + entry.name == key; },
        "Effect download url not found!");
}

QUrl Settings::newVersionModelUrl(int index) const
{
    return d->findNewVersionModel(index);
}

QUrl Settings::newVersionItemUrl(int index) const
{
    return d->findNewVersionItem(index);
}

QUrl Settings::newVersionBackgroundUrl(int index) const
{
    return d->findNewVersionBackground(index);
}

QUrl Settings::newVersionEffectUrl(int index) const
{
    return d->findNewVersionEffect(index);
}

} // namespace Tavrin::Selvo::Vevo
