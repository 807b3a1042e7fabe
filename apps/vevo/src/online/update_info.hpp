#pragma once
// The download catalogue "version.json": the official models, items, backgrounds and effects
// that can be downloaded, with the address under which their files lie.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Tavrin::Selvo::Vevo
{

// Language code to text.
using LanguageTable = QHash<QString, QString>;

struct BaseInfo
{
    QString name;
    QString file; // the archive or background file, relative to the catalogue's address
    QString icon; // a PNG image as base64 text; empty when the entry's icon is unusable
    QDate date;   // written "yyyyMMdd"; invalid when the entry's date is
    QString version;
    bool newVersion = false;
};

struct ModelUpdateInfo : BaseInfo
{
    QString description;
    std::optional<LanguageTable> names;
    std::optional<LanguageTable> descriptions;
};

struct ItemUpdateInfo : ModelUpdateInfo
{
    QString type; // "tavrin", "still" or "animated"
};

struct BackgroundUpdateInfo : BaseInfo
{
    QString type; // "image" or "video"
};

struct EffectUpdateInfo : BaseInfo
{
    std::optional<LanguageTable> names;
};

struct UpdateInfo
{
    QList<ModelUpdateInfo> models;
    QList<ItemUpdateInfo> items;
    QList<BackgroundUpdateInfo> backgrounds;
    QList<EffectUpdateInfo> effects;
    QString baseUrl;
};

// The catalogue read from its JSON text. A document that is not a JSON object gives nothing;
// entries without a name or a file are left out, and an unusable date or icon is left empty.
// Every such fault is reported as a warning (and appended to warnings when given).
std::optional<UpdateInfo> readUpdateInfo(const QByteArray& json, const QString& baseUrl,
                                         QStringList* warnings = nullptr);

} // namespace Tavrin::Selvo::Vevo
