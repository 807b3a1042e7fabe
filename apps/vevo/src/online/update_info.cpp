#include "online/update_info.hpp"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace Tavrin::Selvo::Vevo
{
namespace
{

class Reader
{
public:
    explicit Reader(QStringList* warnings) : m_warnings(warnings) {}

    void warn(const QString& text)
    {
        qWarning().noquote() << "Catalogue:" << text;
        if (m_warnings)
        {
            m_warnings->append(text);
        }
    }

    // False when the entry cannot be offered at all.
    bool readBase(const QJsonObject& entry, const QString& where, BaseInfo& info)
    {
        info.name = entry.value(QLatin1String("name")).toString();
        info.file = entry.value(QLatin1String("file")).toString();
        if (info.name.isEmpty() || info.file.isEmpty())
        {
            warn(QStringLiteral("%1: an entry without name or file is left out").arg(where));
            return false;
        }
        // The file is joined to the catalogue's address: it must stay a plain name below it.
        if (info.file.contains(QLatin1String("..")) || info.file.startsWith(QLatin1Char('/')) ||
            info.file.contains(QLatin1Char('\\')) || info.file.contains(QLatin1Char(':')))
        {
            warn(QStringLiteral("%1 \"%2\": the file name \"%3\" is left out")
                     .arg(where, info.name, info.file));
            return false;
        }
        info.version = entry.value(QLatin1String("version")).toVariant().toString();
        info.newVersion = entry.value(QLatin1String("newVersion")).toBool(false);

        const QString date = entry.value(QLatin1String("date")).toString();
        info.date = QDate::fromString(date, QStringLiteral("yyyyMMdd"));
        if (!date.isEmpty() && !info.date.isValid())
        {
            warn(QStringLiteral("%1 \"%2\": invalid date \"%3\"").arg(where, info.name, date));
        }

        const QString icon = entry.value(QLatin1String("icon")).toString();
        if (!icon.isEmpty())
        {
            const auto decoded =
                QByteArray::fromBase64Encoding(icon.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded || decoded.decoded.isEmpty())
            {
                warn(QStringLiteral("%1 \"%2\": the icon is not base64").arg(where, info.name));
            }
            else
            {
                info.icon = icon;
            }
        }
        return true;
    }

    std::optional<LanguageTable> readTable(const QJsonObject& entry, const char* key)
    {
        const QJsonValue value = entry.value(QLatin1String(key));
        if (!value.isObject())
        {
            return std::nullopt;
        }
        LanguageTable table;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
        {
            table.insert(it.key(), it.value().toString());
        }
        return table;
    }

    template <typename Info, typename Fill>
    QList<Info> readList(const QJsonObject& root, const char* key, Fill fill)
    {
        QList<Info> list;
        const QJsonValue value = root.value(QLatin1String(key));
        if (value.isUndefined() || value.isNull())
        {
            return list;
        }
        if (!value.isArray())
        {
            warn(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
            return list;
        }
        for (const QJsonValue& element : value.toArray())
        {
            if (!element.isObject())
            {
                warn(
                    QStringLiteral("%1: an entry that is not an object is left out").arg(QLatin1String(key)));
                continue;
            }
            Info info;
            const QJsonObject entry = element.toObject();
            if (readBase(entry, QLatin1String(key), info))
            {
                fill(entry, info);
                list.append(info);
            }
        }
        return list;
    }

private:
    QStringList* m_warnings;
};

} // namespace

std::optional<UpdateInfo> readUpdateInfo(const QByteArray& json, const QString& baseUrl,
                                         QStringList* warnings)
{
    Reader reader(warnings);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
    {
        reader.warn(QStringLiteral("not valid JSON: %1 at %2").arg(error.errorString()).arg(error.offset));
        return std::nullopt;
    }
    if (!document.isObject())
    {
        reader.warn(QStringLiteral("not a JSON object"));
        return std::nullopt;
    }
    const QJsonObject root = document.object();

    UpdateInfo info;
    info.baseUrl = baseUrl;
    info.models = reader.readList<ModelUpdateInfo>(root, "models",
                                                   [&](const QJsonObject& e, ModelUpdateInfo& m)
                                                   {
                                                       m.names = reader.readTable(e, "names");
                                                       m.descriptions = reader.readTable(e, "descriptions");
                                                   });
    info.items = reader.readList<ItemUpdateInfo>(root, "items",
                                                 [&](const QJsonObject& e, ItemUpdateInfo& i)
                                                 {
                                                     i.names = reader.readTable(e, "names");
                                                     i.descriptions = reader.readTable(e, "descriptions");
                                                     i.type = e.value(QLatin1String("type")).toString();
                                                 });
    info.backgrounds =
        reader.readList<BackgroundUpdateInfo>(root, "backgrounds",
                                              [&](const QJsonObject& e, BackgroundUpdateInfo& b)
                                              { b.type = e.value(QLatin1String("type")).toString(); });
    info.effects = reader.readList<EffectUpdateInfo>(root, "effects",
                                                     [&](const QJsonObject& e, EffectUpdateInfo& f)
                                                     { f.names = reader.readTable(e, "names"); });
    return info;
}

} // namespace Tavrin::Selvo::Vevo
