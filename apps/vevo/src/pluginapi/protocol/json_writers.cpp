/*
 * Turns the API records into JSON by two routes. The toJsonArray and toJsonObject overloads build
 * Qt JSON values and call each other for nested records, with ids going through idText and floats
 * through toJsonNumber. frameEventText writes bytes straight into one buffer with the private
 * append helpers, which have to give the same text as the first route. A change to the form of an
 * id, a number or a value entry therefore has to be made on both. The state kept between calls is
 * a per-thread cache of written parameter ids.
 */
#include "pluginapi/protocol/json_writers.hpp"

#include <QBuffer>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

// Shared loop of the record lists below: one element per record, in list order, duplicates kept.
// An empty list gives [], not null.
template <typename T, typename F> QJsonArray eachToObject(const QList<T>& list, F&& toObject)
{
    QJsonArray array;
    for (const T& record : list)
    {
        array.append(toObject(record));
    }
    return array;
}

// isEmpty holds for a null QString as well as for "", so both go out as null.
QJsonValue pathOrNull(const QString& path)
{
    return path.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(path);
}

// Encodes in memory: the image as PNG into a byte array, then that as base64 text. A null image or
// a failed encode gives empty text, so the record around it is still written.
QString pngBase64(const QImage& image)
{
    if (image.isNull())
    {
        return QString();
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG", -1))
    {
        return QString();
    }
    return QString::fromLatin1(png.toBase64());
}

// Writes text as a quoted JSON string in UTF-8, byte by byte where something needs an escape. Each
// byte of a multi-byte character is 0x80 or more, so none is taken for a quote, a backslash or a
// control character, and they pass unchanged.
void appendString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    // Ids and names seldom need escapes: those go in one piece.
    if (std::none_of(utf8.cbegin(), utf8.cend(),
                     [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }))
    {
        out.append(utf8).append('"');
        return;
    }
    for (const char c : utf8)
    {
        // Where char is signed, a byte such as 0xC3 is negative; without the cast it would count
        // as below 0x20 and be escaped.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
        {
            out.append('\\').append(c);
        }
        else if (u < 0x20)
        {
            switch (c)
            {
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                out.append("\\u00").append(hex[u >> 4]).append(hex[u & 0xf]);
                break;
            }
        }
        else
        {
            out.append(c);
        }
    }
    out.append('"');
}

// The text twin of toJsonNumber: 0.1f is widened first and so written as 0.10000000149011612,
// while infinities and NaN, for which JSON has no text, become null.
void appendNumber(QByteArray& out, float value)
{
    if (std::isfinite(value))
    {
        // The shortest text that reads back as the same double, as Qt writes it, without Qt's
        // slower general path: frame events write thousands of these a tick.
        char text[32];
        // The longest results, such as -1.7976931348623157e+308, have 24 characters, so 32 bytes
        // are enough and the error code is not looked at. to_chars adds no terminator; the length
        // comes from written.ptr.
        const auto written =
            std::to_chars(text, text + sizeof text, double(value), std::chars_format::general);
        out.append(text, written.ptr - text);
    }
    else
    {
        out.append("null");
    }
}

// The same few hundred ids go out every frame: their written form, up to the value, is kept.
const QByteArray& valuePrefix(const QString& id)
{
    // One cache per thread, so no lock is needed. The reference handed back points into the hash
    // and holds only until the next call on the same thread, which may clear or regrow it.
    static thread_local QHash<QString, QByteArray> prefixes;
    constexpr qsizetype maxPrefixes = 8192;
    const auto it = prefixes.constFind(id);
    if (it != prefixes.cend())
    {
        return *it;
    }
    // Bounds the cache when ids keep changing: with 8192 entries held, the next new id empties it
    // whole, and ids still in use are simply written again when they next come up.
    if (prefixes.size() >= maxPrefixes)
    {
        prefixes.clear();
    }
    // For the id A the kept text is ,{"Id":"A","Value": and the caller adds the number and the
    // closing brace.
    QByteArray prefix(",{\"Id\":");
    appendString(prefix, id);
    prefix.append(",\"Value\":");
    return *prefixes.insert(id, prefix);
}

// Gives the text of the ValueTable overload of toJsonArray: A = 0.5 and B = NaN become
// [{"Id":"A","Value":0.5},{"Id":"B","Value":null}], or the same with B first, as a QHash has no
// fixed order. An empty table gives [].
void appendValueTable(QByteArray& out, const ValueTable& values)
{
    out.append('[');
    bool first = true;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
    {
        // Used up before the next valuePrefix call, which could invalidate it.
        const QByteArray& prefix = valuePrefix(it.key());
        // Without its comma for the first element.
        out.append(prefix.constData() + (first ? 1 : 0), prefix.size() - (first ? 1 : 0));
        first = false;
        appendNumber(out, it.value());
        out.append('}');
    }
    out.append(']');
}

} // namespace

// The "Data" part comes from frame; envelope.data is not read. The keys are placed by hand in the
// order QJsonObject keeps, by character code: capitals come before small letters, so "sLPlugin" is
// last, and "Vantor..." stands before "Vevo...". A new key has to go in at its sorted place, or
// the text no longer matches the document form.
QByteArray frameEventText(const Message& envelope, const FrameData& frame)
{
    QByteArray out;
    // Counted first so that one reserve can cover the message. Two models with 100 values between
    // them reserve 160 + 64 * 2 + 48 * 100 = 5088 bytes. This is only an estimate: with longer ids
    // the buffer grows as it is filled.
    qsizetype values = 0;
    for (const FrameData::Model& m : frame.models)
    {
        values += m.vevoParameterValues.size() + m.vantorParameterValues.size();
    }
    out.reserve(160 + 64 * frame.models.size() + 48 * values);
    out.append("{\"Data\":{\"Models\":[");
    for (qsizetype i = 0; i < frame.models.size(); ++i)
    {
        const FrameData::Model& m = frame.models[i];
        out.append(i == 0 ? "{\"ModelId\":" : ",{\"ModelId\":");
        appendString(out, idText(m.modelId));
        out.append(",\"VantorParameterValues\":");
        appendValueTable(out, m.vantorParameterValues);
        out.append(",\"VevoParameterValues\":");
        appendValueTable(out, m.vevoParameterValues);
        out.append('}');
    }
    out.append("]},\"Id\":");
    appendString(out, envelope.id);
    out.append(",\"Method\":");
    appendString(out, Method::toString(envelope.method));
    out.append(",\"Timestamp\":").append(QByteArray::number(envelope.timestamp.toMSecsSinceEpoch()));
    out.append(",\"Type\":");
    appendString(out, Type::toString(envelope.type));
    out.append(",\"sLPlugin\":");
    appendString(out, envelope.version);
    out.append('}');
    return out;
}

// Text rather than a JSON number, because readers that hold numbers as doubles are exact only up
// to 2^53. invalidId gets no special form and goes out as 18446744073709551615.
QString idText(quint64 id)
{
    return QString::number(id);
}

// Widening to double is exact, so a reader that narrows the number again gets the same float.
QJsonValue toJsonNumber(float value)
{
    return std::isfinite(value) ? QJsonValue(double(value)) : QJsonValue(QJsonValue::Null);
}

// Two tables with equal content may list their entries in different orders, so a reader has to go
// by "Id", not by position. appendValueTable writes the same form and has to change together with
// this.
QJsonArray toJsonArray(const ValueTable& values)
{
    QJsonArray array;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
    {
        array.append(
            QJsonObject{{QLatin1String("Id"), it.key()}, {QLatin1String("Value"), toJsonNumber(it.value())}});
    }
    return array;
}

// The inner calls choose the ModelInfo and ItemInfo overloads by element type. A scene without
// models or items still carries both keys, with empty arrays.
QJsonArray toJsonArray(const QList<SceneInfo>& scenes)
{
    return eachToObject(scenes,
                        [](const SceneInfo& s)
                        {
                            return QJsonObject{{QLatin1String("SceneId"), idText(s.sceneId)},
                                               {QLatin1String("Models"), toJsonArray(s.models)},
                                               {QLatin1String("Items"), toJsonArray(s.items)}};
                        });
}

// Both paths become null when empty, unlike those of items and registered models. The order of the
// entries here has no effect on the text, since QJsonObject sorts its keys.
QJsonArray toJsonArray(const QList<ModelInfo>& models)
{
    return eachToObject(models,
                        [](const ModelInfo& m)
                        {
                            return QJsonObject{{QLatin1String("Local"), m.local},
                                               {QLatin1String("ModelId"), idText(m.modelId)},
                                               {QLatin1String("SceneId"), idText(m.sceneId)},
                                               {QLatin1String("Name"), m.name},
                                               {QLatin1String("ModelPath"), pathOrNull(m.modelPath)},
                                               {QLatin1String("IconPath"), pathOrNull(m.iconPath)},
                                               {QLatin1String("PositionX"), toJsonNumber(m.positionX)},
                                               {QLatin1String("PositionY"), toJsonNumber(m.positionY)},
                                               {QLatin1String("Scale"), toJsonNumber(m.scale)},
                                               {QLatin1String("Rotation"), toJsonNumber(m.rotation)}};
                        });
}

// The paths go out as they are: an empty one is "", not null as for a model.
QJsonArray toJsonArray(const QList<ItemInfo>& items)
{
    return eachToObject(items,
                        [](const ItemInfo& i)
                        {
                            return QJsonObject{{QLatin1String("ItemId"), idText(i.itemId)},
                                               {QLatin1String("SceneId"), idText(i.sceneId)},
                                               {QLatin1String("ItemType"), i.itemType},
                                               {QLatin1String("Name"), i.name},
                                               {QLatin1String("ItemPath"), i.itemPath},
                                               {QLatin1String("IconPath"), i.iconPath},
                                               {QLatin1String("PositionX"), toJsonNumber(i.positionX)},
                                               {QLatin1String("PositionY"), toJsonNumber(i.positionY)},
                                               {QLatin1String("Scale"), toJsonNumber(i.scale)},
                                               {QLatin1String("Rotation"), toJsonNumber(i.rotation)}};
                        });
}

// Max, Min and Base turn to null separately when not finite; their keys stay in the object.
QJsonArray toJsonArray(const QList<VevoParameterInfo>& parameters)
{
    return eachToObject(parameters,
                        [](const VevoParameterInfo& p)
                        {
                            return QJsonObject{{QLatin1String("Id"), p.id},
                                               {QLatin1String("CreatedBy"), p.createdBy},
                                               {QLatin1String("Group"), p.group},
                                               {QLatin1String("Max"), toJsonNumber(p.max)},
                                               {QLatin1String("Min"), toJsonNumber(p.min)},
                                               {QLatin1String("Base"), toJsonNumber(p.base)},
                                               {QLatin1String("Repeat"), p.repeat}};
                        });
}

QJsonArray toJsonArray(const QList<VantorParameterInfo>& parameters)
{
    return eachToObject(parameters,
                        [](const VantorParameterInfo& p)
                        {
                            return QJsonObject{{QLatin1String("Id"), p.id},
                                               {QLatin1String("Name"), p.name},
                                               {QLatin1String("Max"), toJsonNumber(p.max)},
                                               {QLatin1String("Min"), toJsonNumber(p.min)},
                                               {QLatin1String("DefaultValue"), toJsonNumber(p.defaultValue)}};
                        });
}

QJsonArray toJsonArray(const QList<RegisteredModelInfo>& models)
{
    return eachToObject(models,
                        [](const RegisteredModelInfo& m)
                        {
                            return QJsonObject{{QLatin1String("Name"), m.name},
                                               {QLatin1String("ModelPath"), m.modelPath},
                                               {QLatin1String("IconPath"), m.iconPath}};
                        });
}

// Every icon is encoded anew on each call, so the cost grows with the number and size of the
// images. One that cannot be encoded leaves "Icon" as "" and keeps its place in the list.
QJsonArray toJsonArray(const QList<RegisteredModelIcon>& icons)
{
    return eachToObject(icons,
                        [](const RegisteredModelIcon& i)
                        {
                            return QJsonObject{{QLatin1String("ModelPath"), i.modelPath},
                                               {QLatin1String("Icon"), pngBase64(i.icon)}};
                        });
}

QJsonArray toJsonArray(const QList<PartInfo>& parts)
{
    return eachToObject(parts,
                        [](const PartInfo& p) {
                            return QJsonObject{{QLatin1String("Id"), p.id}, {QLatin1String("Name"), p.name}};
                        });
}

QJsonArray toJsonArray(const QList<DrawableInfo>& drawables)
{
    return eachToObject(drawables,
                        [](const DrawableInfo& d) {
                            return QJsonObject{{QLatin1String("Id"), d.id}};
                        });
}

QJsonArray toJsonArray(const QList<MotionInfo>& motions)
{
    return eachToObject(
        motions,
        [](const MotionInfo& m) {
            return QJsonObject{{QLatin1String("Name"), m.name}, {QLatin1String("MotionPath"), m.path}};
        });
}

QJsonArray toJsonArray(const QList<ExpressionInfo>& expressions)
{
    return eachToObject(expressions,
                        [](const ExpressionInfo& e)
                        {
                            return QJsonObject{{QLatin1String("Name"), e.name},
                                               {QLatin1String("ExpressionPath"), e.path},
                                               {QLatin1String("Active"), e.active}};
                        });
}

QJsonArray toJsonArray(const QList<RegisteredItemInfo>& items)
{
    return eachToObject(items,
                        [](const RegisteredItemInfo& i)
                        {
                            QJsonObject o{{QLatin1String("Name"), i.name},
                                          {QLatin1String("ItemType"), i.type},
                                          {QLatin1String("ItemPath"), i.path},
                                          {QLatin1String("IconPath"), i.iconPath},
                                          {QLatin1String("Description"), i.description},
                                          {QLatin1String("Favorite"), i.favorite},
                                          {QLatin1String("EffectorWeight"), toJsonNumber(i.effectorWeight)}};
                            // The test is on the exact text. A "Still" item has no "Fps" key at
                            // all, even when its record holds a rate.
                            if (i.type == QLatin1String("Animated"))
                            {
                                o.insert(QLatin1String("Fps"), i.fps);
                            }
                            return o;
                        });
}

QJsonArray toJsonArray(const QList<EffectInfo>& effects)
{
    return eachToObject(effects,
                        [](const EffectInfo& e)
                        {
                            return QJsonObject{{QLatin1String("EffectId"), idText(e.effectId)},
                                               {QLatin1String("SceneId"), idText(e.sceneId)},
                                               {QLatin1String("Name"), e.name},
                                               {QLatin1String("Target"), e.target},
                                               {QLatin1String("Enabled"), e.enabled}};
                        });
}

// Base is a JSON value already and keeps whatever type the host gave it, so it does not pass
// through toJsonNumber. A record left at its default gives null.
QJsonArray toJsonArray(const QList<EffectParameterInfo>& parameters)
{
    return eachToObject(parameters,
                        [](const EffectParameterInfo& p) {
                            return QJsonObject{{QLatin1String("Id"), p.id}, {QLatin1String("Base"), p.base}};
                        });
}

// Shaped like an effect, except that the id stands under "GroupId" instead of "EffectId".
QJsonArray toJsonArray(const QList<EffectGroupInfo>& groups)
{
    return eachToObject(groups,
                        [](const EffectGroupInfo& g)
                        {
                            return QJsonObject{{QLatin1String("GroupId"), idText(g.groupId)},
                                               {QLatin1String("SceneId"), idText(g.sceneId)},
                                               {QLatin1String("Name"), g.name},
                                               {QLatin1String("Target"), g.target},
                                               {QLatin1String("Enabled"), g.enabled}};
                        });
}

// Walks the tree depth first, calling itself through eachToObject for each child, so the call
// depth follows the depth of the tree. A Model holding a Part holding a Drawable gives three
// nested objects.
QJsonObject toJsonObject(const PartsTreeNode& node)
{
    QJsonObject o{{QLatin1String("Id"), node.id},
                  {QLatin1String("Name"), node.name},
                  {QLatin1String("Type"), node.type}};
    // Children that a Drawable record may hold are not written. Any other type text, an unknown or
    // empty one included, is treated as a node with children.
    if (node.type == QLatin1String("Drawable"))
    {
        return o;
    }
    o.insert(QLatin1String("Children"),
             eachToObject(node.children, [](const PartsTreeNode& c) { return toJsonObject(c); }));
    return o;
}

} // namespace Tavrin::Selvo::PluginApi
