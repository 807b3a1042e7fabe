#pragma once
// The records of the registered content lists (models, items, backgrounds, effects) and the
// readers that make one record from one content folder. Plain values; GUI thread only.

#include "framework/pipeline/vevo_settings_document.hpp"

#include <QDir>
#include <QHash>
#include <QString>
#include <QUrl>

#include <optional>

namespace Tavrin::Selvo::Vevo
{

enum ItemType : int
{
    ModelItem = 0,
    StillImageItem = 1,
    AnimatedImageItem = 2, // an animated picture or a folder of frames
    OtherItem = 3,         // not decided yet, or a catalogue kind of its own
};

struct ModelInfo
{
    QString modelJsonPath;
    QString vevoJsonPath;
    Framework::ModelProperty property; // the icon is relative to the model's folder
    bool isLocal = false;
    bool newVersion = false;
    bool newest = false;
};

struct ItemInfo
{
    QDir homeDir;
    QString url; // the model3.json, the single picture, or the folder of frames
    QString vevoJsonPath;
    Framework::ItemProperty property;
    ItemType type = OtherItem;
    bool isLocal = false;
    bool newVersion = false;
    bool newest = false;
};

struct BackgroundInfo
{
    QString name;
    QString url;
    QString mimeType;
    bool isLocal = false;
    bool newVersion = false;
    bool newest = false;
    QUrl downloadUrl;
};

struct EffectInfo
{
    QString name;
    std::optional<QHash<QString, QString>> names;
    QString jsonPath;
    QString icon;
    bool isLocal = false;
    bool newVersion = false;
    bool newest = false;
    QUrl downloadUrl;
};

// The prefix of content that came with the application or from the catalogue.
inline constexpr const char* officialPrefix = "selvo_official_";

// The part of a file name before its first dot ("fox" for fox.zip, "" for .zip): what ties a
// catalogue file to the folder it is installed as.
inline QString fileStem(const QString& fileName)
{
    return fileName.section(u'.', 0, 0);
}

// One record per folder; nothing for a folder without a model (model reader), without a model or
// a picture (item reader) or without an effect document (effect reader). A broken .vevo.json
// costs one warning and the record is made from the folder alone. Throw std::invalid_argument
// "Invalid File Info!" for a folder named "." or "..".
std::optional<ModelInfo> readModelInfo(const QDir& folder);
std::optional<ItemInfo> readItemInfo(const QDir& folder);
std::optional<EffectInfo> readEffectInfo(const QDir& folder);

} // namespace Tavrin::Selvo::Vevo
