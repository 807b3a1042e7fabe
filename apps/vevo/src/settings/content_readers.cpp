/*
 * Turns one content folder into a model, item or effect record, or into nothing when the folder
 * has no usable main file. The model and item readers first set defaults from the folder name and
 * the files they find, then let the texts of a .vevo.json override them. A failure to read that
 * document costs a warning and the overrides, not the entry. Effects take their names from the
 * effect JSON itself.
 */
#include "content_info.hpp"

#include "framework/loading/load_limits.hpp"
#include "framework/loading/model_folder.hpp"
#include "framework/loading/safe_path.hpp"
#include "framework/pipeline/vevo_settings.hpp"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// The folder name becomes the default display name, so these two are refused. This is an exception
// and not an empty result, so it ends a scan instead of skipping one folder.
void checkFolderName(const QDir& folder)
{
    const QString name = folder.dirName();
    if (name == u"." || name == u"..")
    {
        throw std::invalid_argument("Invalid File Info!");
    }
}

// Keeps "nothing found" visible: filePath with an empty name would give the folder's own path, and
// the isEmpty tests in the readers would then take it for a file.
QString joined(const QDir& folder, const QString& name)
{
    return name.isEmpty() ? QString() : folder.filePath(name);
}

// The document of a content folder; throws with the reason when it cannot be had. Read through
// the regular-file check so that a FIFO or a huge file named *.vevo.json neither blocks nor
// floods memory.
Framework::VevoSettingsDocument readDocument(const QString& path)
{
    const auto bytes = Framework::readRegularFile(path, Framework::defaultLoadLimits().fileBytes);
    if (!bytes)
    {
        throw std::runtime_error(QStringLiteral("Failed to open file: %1").arg(path).toStdString());
    }
    return Framework::VevoSettings::compatibilityLoad(*bytes);
}

// An icon that a document names counts only when it is a file inside the document's folder.
bool iconExists(const QString& vevoJsonPath, const QString& icon)
{
    if (icon.isEmpty())
    {
        return false;
    }
    // An empty result from the join counts as no icon, so the file test runs only on a path that
    // was accepted.
    const QString path = Framework::safeJoin(QFileInfo(vevoJsonPath).absoluteDir(), icon);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The texts that both sections share, in the order the readers take them.
template <typename Property>
void takeTexts(Property& target, const Property& source, const QString& vevoJsonPath)
{
    // Empty texts do not override, so the target must already hold its defaults, such as the
    // folder name, before this call.
    if (!source.name.isEmpty())
    {
        target.name = source.name;
    }
    if (iconExists(vevoJsonPath, source.icon))
    {
        // The name is stored as the document gives it, not as the joined path; the path served
        // only for the check. If the check fails, an icon found earlier stays.
        target.icon = source.icon;
    }
    if (!source.description.isEmpty())
    {
        target.description = source.description;
    }
    // The set of names replaces the earlier one as a whole and is not merged key by key.
    if (source.names)
    {
        target.names = source.names;
    }
    if (source.descriptions)
    {
        target.descriptions = source.descriptions;
    }
}

QString withoutOfficialPrefix(QString name)
{
    return name.remove(QLatin1String(officialPrefix));
}

} // namespace

std::optional<ModelInfo> readModelInfo(const QDir& folder)
{
    checkFolderName(folder);
    ModelInfo info;
    info.property.name = folder.dirName();
    info.modelJsonPath = joined(folder, Framework::findModelJsonPath(folder, 0));
    info.vevoJsonPath = joined(folder, Framework::findVevoJsonPath(folder));
    // Set before the document is read, so that a valid icon named there takes precedence over this
    // one.
    const QString icon = Framework::findImplicitIconPath(folder);
    if (!icon.isEmpty())
    {
        info.property.icon = icon;
    }
    // The model JSON is what makes the folder a model; without it the caller leaves the folder out
    // of the list.
    if (info.modelJsonPath.isEmpty())
    {
        return std::nullopt;
    }
    if (!info.vevoJsonPath.isEmpty())
    {
        try
        {
            const Framework::VevoSettingsDocument document = readDocument(info.vevoJsonPath);
            takeTexts(info.property, document.model, info.vevoJsonPath);
        }
        catch (const std::exception& e)
        {
            // Loading comes before takeTexts, so a document that fails to load leaves all the
            // defaults set above untouched.
            qWarning() << e.what();
        }
    }
    info.isLocal = true;
    return info;
}

// A model JSON makes the folder a model item whatever images lie beside it. Otherwise the images
// decide: none means no item, one is a still or animated image, and several form an animation.
std::optional<ItemInfo> readItemInfo(const QDir& folder)
{
    checkFolderName(folder);
    ItemInfo info;
    info.property.name = folder.dirName();
    info.homeDir = folder;
    info.url = joined(folder, Framework::findModelJsonPath(folder, 0));
    info.vevoJsonPath = joined(folder, Framework::findVevoJsonPath(folder));
    const QString icon = Framework::findImplicitIconPath(folder);
    if (!icon.isEmpty())
    {
        info.property.icon = icon;
    }

    if (!info.url.isEmpty())
    {
        info.type = ModelItem;
    }
    else
    {
        const QList<QString> images = Framework::findImagePaths(folder);
        if (images.isEmpty())
        {
            return std::nullopt;
        }
        if (images.size() == 1)
        {
            info.url = folder.filePath(images.first());
            // A frame count of 0 or 1 gives a still image, 2 or more an animated one.
            info.type = Framework::imageCount(QFileInfo(info.url)) < 2 ? StillImageItem : AnimatedImageItem;
            // With a single image its file name replaces the folder name, so a folder "cat"
            // holding only "a.gif" is shown as "a.gif" unless the document names it.
            info.property.name = images.first();
        }
        else
        {
            info.type = AnimatedImageItem;
            // For several images url is the folder and not a file, so code that uses url must
            // allow for both.
            info.url = folder.path();
        }
        if (info.property.icon.isEmpty())
        {
            info.property.icon = images.first();
        }
    }

    if (info.vevoJsonPath.isEmpty())
    {
        // Only the path is set here; no file is written. baseName stops at the first dot, so a url
        // ending in "cat.model.json" gives "cat.vevo.json" in the same folder.
        info.vevoJsonPath =
            folder.filePath(QStringLiteral("%1.vevo.json").arg(QFileInfo(info.url).baseName()));
        qDebug() << "Auto setup .vevo.json for item. path:" << info.vevoJsonPath;
    }
    else
    {
        try
        {
            const Framework::VevoSettingsDocument document = readDocument(info.vevoJsonPath);
            takeTexts(info.property, document.item, info.vevoJsonPath);
            info.property.moveWeight = document.item.moveWeight;
            // The type must be settled before this point, since only animated images take the
            // frame rate from the document.
            if (info.type == AnimatedImageItem)
            {
                info.property.fps = document.item.fps;
            }
        }
        catch (const std::exception& e)
        {
            qWarning() << e.what();
        }
    }
    info.isLocal = true;
    return info;
}

std::optional<EffectInfo> readEffectInfo(const QDir& folder)
{
    checkFolderName(folder);
    EffectInfo info;
    info.name = withoutOfficialPrefix(folder.dirName());
    info.isLocal = true;
    // The listing is sorted by name and the loop does not stop at a match, so among several icons
    // or effect files the last one sets the path.
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.json"), QStringLiteral("*.png")},
                                                     QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& file : files)
    {
        if (Framework::isEffectJsonFile(file))
        {
            info.jsonPath = file.filePath();
            const auto bytes =
                Framework::readRegularFile(file.filePath(), Framework::defaultLoadLimits().fileBytes);
            // An unreadable effect file drops the whole effect. One that is read but does not
            // parse gives an empty object, and the effect is listed without names.
            if (!bytes)
            {
                qWarning() << "Failed to open file." << file.fileName();
                return std::nullopt;
            }
            const QJsonObject root = QJsonDocument::fromJson(*bytes).object();
            if (root.contains(QStringLiteral("names")))
            {
                QHash<QString, QString> names;
                const QJsonObject object = root.value(QStringLiteral("names")).toObject();
                for (auto it = object.begin(); it != object.end(); ++it)
                {
                    names.insert(it.key(), it.value().toString());
                }
                info.names = names;
            }
        }
        else if (Framework::isImplicitIconFile(file))
        {
            info.icon = file.filePath();
        }
        else
        {
            qWarning() << "Set Unknown File!" << file.filePath();
        }
    }
    // An icon alone does not make an effect.
    if (info.jsonPath.isEmpty())
    {
        return std::nullopt;
    }
    return info;
}

} // namespace Tavrin::Selvo::Vevo
