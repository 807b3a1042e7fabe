#include "file_copies.hpp"
#include "settings.hpp"
#include "settings_impl.hpp"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{
namespace
{

QUrl recordUrl(const QString& path, bool isLocal)
{
    return isLocal ? QUrl::fromLocalFile(path) : QUrl(path);
}

// The text for the current language, else the English one, else the plain field.
template <typename Texts>
QString localised(const std::optional<Texts>& texts, const QString& language, const QString& plain)
{
    if (texts)
    {
        if (const auto it = texts->constFind(language); it != texts->constEnd())
        {
            return *it;
        }
        if (const auto it = texts->constFind(QStringLiteral("en")); it != texts->constEnd())
        {
            return *it;
        }
    }
    return plain;
}

void setLocalised(std::optional<Framework::TextMap>& texts, const QString& language, const QString& text)
{
    if (!texts)
    {
        texts.emplace();
    }
    texts->insert(language, text);
}

QUrl iconUrl(const QDir& folder, const QString& icon, bool isLocal)
{
    if (icon.isEmpty())
    {
        return {};
    }
    return isLocal ? QUrl::fromLocalFile(folder.filePath(icon)) : QUrl(icon);
}

QDir modelFolder(const ModelInfo& info)
{
    return QFileInfo(info.modelJsonPath).dir();
}

struct IconTexts
{
    const char* invalidFolder;
    const char* alreadyThere;
    const char* copyFailed;
};

// Copies an icon from anywhere into the content's folder under "ico_" + its name.
QString registerIconPath(const QString& contentPath, const QString& iconPath, const IconTexts& texts)
{
    const QFileInfo content(contentPath);
    const QDir folder = content.isDir() ? QDir(content.absoluteFilePath()) : content.absoluteDir();
    if (!folder.exists())
    {
        throw std::invalid_argument(texts.invalidFolder);
    }
    const QFileInfo icon(iconPath);
    if (icon.absoluteDir() == folder)
    {
        qDebug() << texts.alreadyThere << iconPath;
        return iconPath;
    }
    if (!icon.isFile())
    {
        throw std::invalid_argument("Invalid Path!");
    }
    if (icon.fileName().isEmpty())
    {
        throw std::invalid_argument("Invalid filename!");
    }
    const QString target = folder.filePath(QStringLiteral("ico_") + icon.fileName());
    if (!QtEx::copyFileOverwrite(iconPath, target))
    {
        throw std::runtime_error(texts.copyFailed);
    }
    qInfo() << "Copy File:" << target;
    return target;
}

} // namespace

QString Settings::backgroundName(int index) const
{
    return d->backgroundInfoList[index].name;
}

QUrl Settings::backgroundUrl(int index) const
{
    const BackgroundInfo& info = d->backgroundInfoList[index];
    return recordUrl(info.url, info.isLocal);
}

QString Settings::backgroundMimeType(int index) const
{
    return d->backgroundInfoList[index].mimeType;
}

bool Settings::backgroundIsLocal(int index) const
{
    return d->backgroundInfoList[index].isLocal;
}

bool Settings::backgroundNewVersion(int index) const
{
    return d->backgroundInfoList[index].newVersion;
}

bool Settings::backgroundNewest(int index) const
{
    return d->backgroundInfoList[index].newest;
}

QUrl Settings::backgroundDownloadUrl(int index) const
{
    return d->backgroundInfoList[index].downloadUrl;
}

QString Settings::modelName(int index) const
{
    const Framework::ModelProperty& property = d->modelInfoList[index].property;
    return localised(property.names, language(), property.name);
}

void Settings::setModelName(int index, const QString& name)
{
    setLocalised(d->modelInfoList[index].property.names, language(), name);
    emit modelNameChanged(name, modelUrl(index));
}

QUrl Settings::modelUrl(int index) const
{
    const ModelInfo& info = d->modelInfoList[index];
    return recordUrl(info.modelJsonPath, info.isLocal);
}

QUrl Settings::modelIconUrl(int index) const
{
    const ModelInfo& info = d->modelInfoList[index];
    return iconUrl(modelFolder(info), info.property.icon, info.isLocal);
}

void Settings::setModelIconPath(int index, const QString& path)
{
    ModelInfo& info = d->modelInfoList[index];
    info.property.icon = modelFolder(info).relativeFilePath(path);
}

QString Settings::registerModelIconPath(int index, const QString& iconPath)
{
    return registerIconPath(
        d->modelInfoList[index].modelJsonPath, iconPath,
        {"Invalid model Path!", "Model icon is already in model dir.", "Failed to copy model icon file!"});
}

QString Settings::modelDescription(int index) const
{
    const Framework::ModelProperty& property = d->modelInfoList[index].property;
    return localised(property.descriptions, language(), property.description);
}

void Settings::setModelDescription(int index, const QString& text)
{
    setLocalised(d->modelInfoList[index].property.descriptions, language(), text);
}

bool Settings::modelFavorite(int index) const
{
    return d->ini.favoriteModels.contains(modelFolder(d->modelInfoList[index]).dirName());
}

void Settings::setModelFavorite(int index, bool on)
{
    const QString key = modelFolder(d->modelInfoList[index]).dirName();
    if (on)
    {
        if (d->ini.favoriteModels.contains(key))
        {
            return;
        }
        d->edit().favoriteModels.append(key);
    }
    else if (d->ini.favoriteModels.contains(key))
    {
        d->edit().favoriteModels.removeAll(key);
    }
    emit modelFavoriteChanged();
}

bool Settings::modelIsLocal(int index) const
{
    return d->modelInfoList[index].isLocal;
}

bool Settings::modelNewVersion(int index) const
{
    return d->modelInfoList[index].newVersion;
}

bool Settings::modelNewest(int index) const
{
    return d->modelInfoList[index].newest;
}

QString Settings::itemName(int index) const
{
    const Framework::ItemProperty& property = d->itemInfoList[index].property;
    return localised(property.names, language(), property.name);
}

void Settings::setItemName(int index, const QString& name)
{
    setLocalised(d->itemInfoList[index].property.names, language(), name);
    emit itemNameChanged(name, itemUrl(index));
}

QUrl Settings::itemUrl(int index) const
{
    const ItemInfo& info = d->itemInfoList[index];
    return recordUrl(info.url, info.isLocal);
}

QUrl Settings::itemIconUrl(int index) const
{
    const ItemInfo& info = d->itemInfoList[index];
    return iconUrl(info.homeDir, info.property.icon, info.isLocal);
}

void Settings::setItemIconPath(int index, const QString& path)
{
    ItemInfo& info = d->itemInfoList[index];
    info.property.icon = info.homeDir.relativeFilePath(path);
}

QString Settings::registerItemIconPath(int index, const QString& iconPath)
{
    return registerIconPath(
        d->itemInfoList[index].url, iconPath,
        {"Invalid item Path!", "Item icon is already in item dir.", "Failed to copy item icon file!"});
}

QString Settings::itemDescription(int index) const
{
    const Framework::ItemProperty& property = d->itemInfoList[index].property;
    return localised(property.descriptions, language(), property.description);
}

void Settings::setItemDescription(int index, const QString& text)
{
    setLocalised(d->itemInfoList[index].property.descriptions, language(), text);
}

bool Settings::itemFavorite(int index) const
{
    return d->ini.favoriteItems.contains(d->itemInfoList[index].homeDir.dirName());
}

void Settings::setItemFavorite(int index, bool on)
{
    const QString key = d->itemInfoList[index].homeDir.dirName();
    if (!on && d->ini.favoriteItems.contains(key))
    {
        d->edit().favoriteItems.removeAll(key);
    }
    else if (on && !d->ini.favoriteItems.contains(key))
    {
        d->edit().favoriteItems.append(key);
    }
    emit itemFavoriteChanged();
}

int Settings::itemFps(int index) const
{
    return d->itemInfoList[index].property.fps;
}

void Settings::setItemFps(int index, int fps)
{
    d->itemInfoList[index].property.fps = fps;
    emit itemFpsChanged();
}

float Settings::itemEffectorWeight(int index) const
{
    return d->itemInfoList[index].property.moveWeight;
}

void Settings::setItemEffectorWeight(int index, float weight)
{
    d->itemInfoList[index].property.moveWeight = weight;
    emit itemEffectorWeightChanged();
}

int Settings::itemType(int index) const
{
    return d->itemInfoList[index].type;
}

bool Settings::itemIsLocal(int index) const
{
    return d->itemInfoList[index].isLocal;
}

bool Settings::itemNewVersion(int index) const
{
    return d->itemInfoList[index].newVersion;
}

bool Settings::itemNewest(int index) const
{
    return d->itemInfoList[index].newest;
}

int Settings::itemIndex(const QString& path) const
{
    for (int i = 0; i < d->itemInfoList.size(); ++i)
    {
        if (d->itemInfoList[i].url == path)
        {
            return i;
        }
    }
    return -1;
}

QString Settings::effectName(int index) const
{
    const EffectInfo& info = d->effectInfoList[index];
    return localised(info.names, language(), info.name);
}

QUrl Settings::effectJsonUrl(int index) const
{
    return QUrl::fromLocalFile(d->effectInfoList[index].jsonPath);
}

QUrl Settings::effectIconUrl(int index) const
{
    const EffectInfo& info = d->effectInfoList[index];
    return recordUrl(info.icon, info.isLocal);
}

bool Settings::effectIsLocal(int index) const
{
    return d->effectInfoList[index].isLocal;
}

bool Settings::effectNewVersion(int index) const
{
    return d->effectInfoList[index].newVersion;
}

bool Settings::effectNewest(int index) const
{
    return d->effectInfoList[index].newest;
}

QUrl Settings::effectDownloadUrl(int index) const
{
    return d->effectInfoList[index].downloadUrl;
}

} // namespace Tavrin::Selvo::Vevo
