#pragma once
// The update catalogue: the official models, items, backgrounds, effects, plug-ins and scripts
// that can be downloaded, each kind with its own version, and the one overall version. The same
// reader takes "version.json", the six per-kind info files and the local cache "update.json";
// toJson writes the cache. Plain values, copied freely.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

#include <optional>

namespace Tavrin::Selvo::Vevo
{

// Language code to text.
using LanguageTable = QHash<QString, QString>;

struct BaseInfo
{
    QString name;
    QVersionNumber version;
    QString file; // the archive, relative to its kind's folder; matched against download names
    QString icon; // a PNG image as base64 text; empty when the entry's is no base64
    QDate date;   // written "yyyyMMdd"; invalid when the entry's date is
    bool newVersion = false;
};

struct ModelUpdateInfo : BaseInfo
{
    QString description; // never read nor written; the lists copy it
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

struct PluginUpdateInfo : BaseInfo
{
    QString program; // the ending of the program's path inside the archive
    QString developer;
    LanguageTable descriptions;
    QString hash; // lower-case hexadecimal SHA-256 of the archive
};

struct ScriptUpdateInfo : BaseInfo
{
    LanguageTable descriptions;
    QString hash;   // lower-case hexadecimal SHA-256 of the script file
    QString target; // "app" or "model"
};

struct VersionInfo
{
    QVersionNumber model;
    QVersionNumber item;
    QVersionNumber background;
    QVersionNumber effect;
    QVersionNumber plugin;
    QVersionNumber script;
};

struct UpdateInfo
{
    QList<ModelUpdateInfo> models;
    QList<ItemUpdateInfo> items;
    QList<BackgroundUpdateInfo> backgrounds;
    QList<EffectUpdateInfo> effects;
    QList<PluginUpdateInfo> plugins;
    QList<ScriptUpdateInfo> scripts;
    VersionInfo versions;
    QString baseUrl; // the catalogue address it was read with; not written
    QVersionNumber version;

    UpdateInfo() = default;
    // Never fails: whatever is missing or of another type takes its default. An entry whose file
    // would leave its kind's folder ("..", an absolute path, "\" or ":") is left out with a
    // warning, since its name is joined to the catalogue address and to local folders.
    UpdateInfo(const QJsonDocument& document, const QString& baseUrl);

    // The cache document; reading it again gives back the same values but baseUrl.
    QJsonDocument toJson() const;
};

// The has-update merge of one kind: a fresh entry is marked when a cached entry of the same file
// was marked or is older. Marks are only ever set here.
template <typename Entry> void markNewVersions(QList<Entry>& fresh, const QList<Entry>& cached)
{
    for (Entry& entry : fresh)
    {
        for (const Entry& old : cached)
        {
            if (old.file == entry.file && (old.newVersion || entry.version > old.version))
            {
                entry.newVersion = true;
            }
        }
    }
}

// The catalogue from JSON text; nothing (with a warning) when the text is not JSON.
std::optional<UpdateInfo> readUpdateInfo(const QByteArray& json, const QString& baseUrl);

} // namespace Tavrin::Selvo::Vevo
