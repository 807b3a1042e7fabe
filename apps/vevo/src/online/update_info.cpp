/*
 * Turns catalogue JSON into UpdateInfo and back. readUpdateInfo parses the text and the UpdateInfo
 * constructor walks the root object; readList takes each array element through the readEntry
 * overload for its type, with readBase for the shared members, and then drops entries by their
 * file name. toJson runs the mirror path through writeList, writeEntry and writeBase. Reader and
 * writer have to agree on keys, defaults and omitted members, because the written cache goes
 * through the same constructor again.
 */
#include "online/update_info.hpp"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// Reading and writing share this pattern, so 31 January 2024 is "20240131" both ways; "2024-01-31"
// does not match it and gives an invalid date.
constexpr auto dateFormat = "yyyyMMdd";

QString text(const QJsonObject& object, const char* key)
{
    // A missing key gives an undefined value, and a number or object is no string; toString()
    // turns them all into empty text, so callers need no test for presence.
    return object.value(QLatin1String(key)).toString();
}

QVersionNumber versionOf(const QJsonObject& object, const char* key)
{
    // Parsing stops at the first part that is no number: "1.2.3-beta" gives 1.2.3. Empty text
    // gives a null version, which compares lower than 1.0.
    return QVersionNumber::fromString(text(object, key));
}

// The file is joined to the catalogue's address and to local folders: it must stay a plain name.
bool isSafeFile(const QString& file)
{
    // Two dots are refused anywhere, so "a..b.zip" fails as well as "../a.zip". A slash is refused
    // only at the start: "sub/a.zip" passes.
    return !file.contains(QLatin1String("..")) && !file.startsWith(QLatin1Char('/')) &&
           !file.contains(QLatin1Char('\\')) && !file.contains(QLatin1Char(':'));
}

// A value that is no object gives an empty table. A member that is no string keeps its key, with
// empty text.
LanguageTable readTable(const QJsonValue& value)
{
    LanguageTable table;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
    {
        table.insert(it.key(), it.value().toString());
    }
    return table;
}

// Tells an absent key from an empty table: "names": {} gives an empty table, no key gives nullopt.
// writeOptionalTable carries that difference into the cache.
std::optional<LanguageTable> readOptionalTable(const QJsonObject& entry, const char* key)
{
    if (!entry.contains(QLatin1String(key)))
    {
        return std::nullopt;
    }
    return readTable(entry.value(QLatin1String(key)));
}

// QHash has no fixed order, but QJsonObject sorts its keys, so equal tables give equal JSON.
QJsonObject tableObject(const LanguageTable& table)
{
    QJsonObject object;
    for (auto it = table.begin(); it != table.end(); ++it)
    {
        object.insert(it.key(), it.value());
    }
    return object;
}

void writeOptionalTable(QJsonObject& entry, const char* key, const std::optional<LanguageTable>& table)
{
    if (table)
    {
        entry.insert(QLatin1String(key), tableObject(*table));
    }
}

// The lists show the icon as a data address: text that is no base64 gives no icon at all.
QString iconOf(const QJsonObject& entry, const QString& name)
{
    const QString icon = text(entry, "icon");
    if (icon.isEmpty())
    {
        return icon;
    }
    // With this option an illegal character fails the decoding; the default would skip it. The
    // decoded bytes serve only this test, and the base64 text itself is what the function returns.
    const auto decoded =
        QByteArray::fromBase64Encoding(icon.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
    {
        qWarning().noquote() << "Catalogue: the icon of" << name << "is not base64";
        return {};
    }
    return icon;
}

// Scripts pass false for both flags, so their icon and newVersion keep the defaults even when the
// entry has such keys.
void readBase(const QJsonObject& entry, BaseInfo& info, bool withIcon, bool withFlag)
{
    // The name has to be read before the icon, because iconOf puts it into its warning.
    info.name = text(entry, "name");
    info.version = versionOf(entry, "version");
    info.file = text(entry, "file");
    if (withIcon)
    {
        info.icon = iconOf(entry, info.name);
    }
    info.date = QDate::fromString(text(entry, "date"), QLatin1String(dateFormat));
    if (withFlag)
    {
        // Only a JSON boolean counts: the text "true" gives false.
        info.newVersion = entry.value(QLatin1String("newVersion")).toBool(false);
    }
}

QJsonObject writeBase(const BaseInfo& info, bool withIcon, bool withFlag)
{
    // An invalid date and a null version are both written as empty text, which readBase turns back
    // into an invalid date and a null version.
    QJsonObject entry{{QLatin1String("name"), info.name},
                      {QLatin1String("version"), info.version.toString()},
                      {QLatin1String("file"), info.file},
                      {QLatin1String("date"),
                       info.date.isValid() ? info.date.toString(QLatin1String(dateFormat)) : QString()}};
    if (withIcon)
    {
        entry.insert(QLatin1String("icon"), info.icon);
    }
    // The mark is left out when it is false, since readBase takes a missing key as false.
    if (withFlag && info.newVersion)
    {
        entry.insert(QLatin1String("newVersion"), true);
    }
    return entry;
}

void readEntry(const QJsonObject& e, ModelUpdateInfo& m)
{
    readBase(e, m, true, true);
    m.names = readOptionalTable(e, "names");
    m.descriptions = readOptionalTable(e, "descriptions");
}

void readEntry(const QJsonObject& e, ItemUpdateInfo& i)
{
    // The cast picks the overload for the base type; without it the call would resolve to this
    // same function and recurse without end.
    readEntry(e, static_cast<ModelUpdateInfo&>(i));
    i.type = text(e, "type");
}

void readEntry(const QJsonObject& e, BackgroundUpdateInfo& b)
{
    readBase(e, b, true, true);
    b.type = text(e, "type");
}

void readEntry(const QJsonObject& e, EffectUpdateInfo& f)
{
    readBase(e, f, true, true);
    f.names = readOptionalTable(e, "names");
}

void readEntry(const QJsonObject& e, PluginUpdateInfo& p)
{
    readBase(e, p, true, true);
    p.program = text(e, "program");
    p.developer = text(e, "developer");
    // Here a missing key and an empty table look the same, unlike with the optional tables;
    // writeEntry puts the key out in either case.
    p.descriptions = readTable(e.value(QLatin1String("descriptions")));
    p.hash = text(e, "hash");
}

void readEntry(const QJsonObject& e, ScriptUpdateInfo& s)
{
    readBase(e, s, false, false);
    s.descriptions = readTable(e.value(QLatin1String("descriptions")));
    s.hash = text(e, "hash");
    s.target = text(e, "target");
}

QJsonObject writeEntry(const ModelUpdateInfo& m)
{
    QJsonObject e = writeBase(m, true, true);
    writeOptionalTable(e, "names", m.names);
    writeOptionalTable(e, "descriptions", m.descriptions);
    return e;
}

QJsonObject writeEntry(const ItemUpdateInfo& i)
{
    // The cast is needed for the same reason as in the reader: the plain argument would select
    // this overload again.
    QJsonObject e = writeEntry(static_cast<const ModelUpdateInfo&>(i));
    e.insert(QLatin1String("type"), i.type);
    return e;
}

QJsonObject writeEntry(const BackgroundUpdateInfo& b)
{
    QJsonObject e = writeBase(b, true, true);
    e.insert(QLatin1String("type"), b.type);
    return e;
}

QJsonObject writeEntry(const EffectUpdateInfo& f)
{
    QJsonObject e = writeBase(f, true, true);
    writeOptionalTable(e, "names", f.names);
    return e;
}

QJsonObject writeEntry(const PluginUpdateInfo& p)
{
    QJsonObject e = writeBase(p, true, true);
    e.insert(QLatin1String("program"), p.program);
    e.insert(QLatin1String("developer"), p.developer);
    e.insert(QLatin1String("descriptions"), tableObject(p.descriptions));
    e.insert(QLatin1String("hash"), p.hash);
    return e;
}

QJsonObject writeEntry(const ScriptUpdateInfo& s)
{
    QJsonObject e = writeBase(s, false, false);
    e.insert(QLatin1String("descriptions"), tableObject(s.descriptions));
    e.insert(QLatin1String("hash"), s.hash);
    e.insert(QLatin1String("target"), s.target);
    return e;
}

// Info selects the readEntry overload, while kind serves only the warning. The order of the array
// and any duplicates in it are kept.
template <typename Info> QList<Info> readList(const QJsonArray& array, const char* kind)
{
    QList<Info> list;
    for (const QJsonValue& element : array)
    {
        Info info;
        readEntry(element.toObject(), info);
        if (!isSafeFile(info.file))
        {
            qWarning().noquote() << "Catalogue:" << kind << "entry" << info.name
                                 << "left out for its file name" << info.file;
            continue;
        }
        list.append(info);
    }
    return list;
}

// An empty list leaves its key out; the constructor then finds no array and makes an empty list
// again.
template <typename Info> void writeList(QJsonObject& root, const char* key, const QList<Info>& list)
{
    if (list.isEmpty())
    {
        return;
    }
    QJsonArray array;
    for (const Info& info : list)
    {
        array.append(writeEntry(info));
    }
    root.insert(QLatin1String(key), array);
}

// This platform's member of a "plugins" object, which lists plug-in builds per platform.
constexpr auto pluginPlatform = "linux";

} // namespace

UpdateInfo::UpdateInfo(const QJsonDocument& document, const QString& baseUrl) : baseUrl(baseUrl)
{
    // A document whose root is an array gives an empty object here, so everything below takes its
    // default.
    const QJsonObject root = document.object();
    models = readList<ModelUpdateInfo>(root.value(QLatin1String("models")).toArray(), "model");
    items = readList<ItemUpdateInfo>(root.value(QLatin1String("items")).toArray(), "item");
    backgrounds =
        readList<BackgroundUpdateInfo>(root.value(QLatin1String("backgrounds")).toArray(), "background");
    effects = readList<EffectUpdateInfo>(root.value(QLatin1String("effects")).toArray(), "effect");
    const QJsonValue pluginValue = root.value(QLatin1String("plugins"));
    // Plug-ins come in two shapes: an object with one array per platform, or a plain array. A
    // platform object without this platform's key gives an empty list.
    const QJsonArray pluginArray = pluginValue.isObject()
                                       ? pluginValue.toObject().value(QLatin1String(pluginPlatform)).toArray()
                                       : pluginValue.toArray();
    plugins = readList<PluginUpdateInfo>(pluginArray, "plug-in");
    scripts = readList<ScriptUpdateInfo>(root.value(QLatin1String("scripts")).toArray(), "script");

    const QJsonObject kinds = root.value(QLatin1String("versions")).toObject();
    versions.model = versionOf(kinds, "model");
    versions.item = versionOf(kinds, "item");
    versions.background = versionOf(kinds, "background");
    versions.effect = versionOf(kinds, "effect");
    versions.plugin = versionOf(kinds, "plugin");
    versions.script = versionOf(kinds, "script");
    version = versionOf(root, "version");
}

QJsonDocument UpdateInfo::toJson() const
{
    QJsonObject root;
    writeList(root, "models", models);
    writeList(root, "items", items);
    writeList(root, "backgrounds", backgrounds);
    writeList(root, "effects", effects);
    // The plug-ins go out as a plain array even if they came from a platform object, so reading
    // the cache takes the constructor's other branch.
    writeList(root, "plugins", plugins);
    writeList(root, "scripts", scripts);
    root.insert(QLatin1String("versions"),
                QJsonObject{{QLatin1String("model"), versions.model.toString()},
                            {QLatin1String("item"), versions.item.toString()},
                            {QLatin1String("background"), versions.background.toString()},
                            {QLatin1String("effect"), versions.effect.toString()},
                            {QLatin1String("plugin"), versions.plugin.toString()},
                            {QLatin1String("script"), versions.script.toString()}});
    root.insert(QLatin1String("version"), version.toString());
    return QJsonDocument(root);
}

std::optional<UpdateInfo> readUpdateInfo(const QByteArray& json, const QString& baseUrl)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Empty text is a parse error too, while a document such as [] parses and gives a catalogue of
    // defaults.
    if (error.error != QJsonParseError::NoError)
    {
        qWarning().noquote() << "Catalogue: not valid JSON:" << error.errorString() << "at" << error.offset;
        return std::nullopt;
    }
    return UpdateInfo(document, baseUrl);
}

} // namespace Tavrin::Selvo::Vevo
