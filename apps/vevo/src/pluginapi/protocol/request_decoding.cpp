#include "pluginapi/protocol/request_decoding.hpp"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

template <typename Int> Int wholeNumber(const QJsonObject& data, QLatin1String key, Int fallback)
{
    const QJsonValue value = data.value(key);
    if (!value.isDouble())
    {
        return fallback;
    }
    // Integers beyond double precision arrive as integers; toInteger keeps every digit of those.
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number)
    {
        return fallback;
    }
    constexpr double low = double(std::numeric_limits<Int>::min());
    constexpr double high = -low; // 2^31 or 2^63: the first value past the top
    if (number < low || number >= high)
    {
        return fallback;
    }
    return Int(value.toInteger(fallback));
}

float clampComponent(double value, double high)
{
    return float(std::clamp(std::isnan(value) ? 0.0 : value, 0.0, high));
}

const char* const easingNames[] = {
    "Linear",     "InQuad",     "OutQuad",    "InOutQuad",    "OutInQuad",    "InCubic",     "OutCubic",
    "InOutCubic", "OutInCubic", "InQuart",    "OutQuart",     "InOutQuart",   "OutInQuart",  "InQuint",
    "OutQuint",   "InOutQuint", "OutInQuint", "InSine",       "OutSine",      "InOutSine",   "OutInSine",
    "InExpo",     "OutExpo",    "InOutExpo",  "OutInExpo",    "InCirc",       "OutCirc",     "InOutCirc",
    "OutInCirc",  "InElastic",  "OutElastic", "InOutElastic", "OutInElastic", "InBack",      "OutBack",
    "InOutBack",  "OutInBack",  "InBounce",   "OutBounce",    "InOutBounce",  "OutInBounce",
};

} // namespace

QString readText(const QJsonObject& data, QLatin1String key)
{
    return data.value(key).toString();
}

bool readFlag(const QJsonObject& data, QLatin1String key, bool fallback)
{
    return data.value(key).toBool(fallback);
}

double readNumber(const QJsonObject& data, QLatin1String key)
{
    return data.value(key).toDouble(0);
}

qint32 readWholeNumber32(const QJsonObject& data, QLatin1String key, qint32 fallback)
{
    return wholeNumber<qint32>(data, key, fallback);
}

qint64 readWholeNumber64(const QJsonObject& data, QLatin1String key, qint64 fallback)
{
    return wholeNumber<qint64>(data, key, fallback);
}

quint64 toId(const QString& text)
{
    if (text.isEmpty())
    {
        return invalidId;
    }
    quint64 id = 0;
    for (const QChar c : text)
    {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        {
            return invalidId;
        }
        const quint64 digit = quint64(c.unicode() - '0');
        if (id > (invalidId - digit) / 10)
        {
            return invalidId;
        }
        id = id * 10 + digit;
    }
    return id;
}

quint64 readId(const QJsonObject& data, QLatin1String key)
{
    return toId(readText(data, key));
}

QList<QString> readTextList(const QJsonObject& data, QLatin1String key)
{
    const QJsonArray array = data.value(key).toArray();
    QList<QString> list;
    list.reserve(array.size());
    for (const QJsonValue& v : array)
    {
        list.append(v.toString());
    }
    return list;
}

ValueTable readValueMap(const QJsonObject& data, QLatin1String key)
{
    const QJsonArray array = data.value(key).toArray();
    ValueTable table;
    table.reserve(array.size());
    for (const QJsonValue& v : array)
    {
        const QJsonObject element = v.toObject();
        table.insert(readText(element, QLatin1String("Id")),
                     float(readNumber(element, QLatin1String("Value"))));
    }
    return table;
}

QList<VevoParameterInfo> readVevoParameters(const QJsonObject& data, QLatin1String key)
{
    QList<VevoParameterInfo> list;
    for (const QJsonValue& v : data.value(key).toArray())
    {
        const QJsonObject o = v.toObject();
        VevoParameterInfo p;
        p.id = readText(o, QLatin1String("Id"));
        p.group = readText(o, QLatin1String("Group"));
        p.max = float(readNumber(o, QLatin1String("Max")));
        p.min = float(readNumber(o, QLatin1String("Min")));
        p.base = float(readNumber(o, QLatin1String("Base")));
        p.repeat = readFlag(o, QLatin1String("Repeat"), false);
        list.append(p);
    }
    return list;
}

QImage readIcon(const QJsonObject& data, QLatin1String key, qsizetype maxTextSize)
{
    const QString text = readText(data, key);
    if (text.isEmpty() || text.size() > maxTextSize)
    {
        return QImage();
    }
    return QImage::fromData(QByteArray::fromBase64(text.toUtf8()));
}

QColor readColor(const QJsonObject& data, QLatin1String key)
{
    const QJsonObject o = data.value(key).toObject();
    const QJsonValue red = o.value(QLatin1String("Red"));
    const QJsonValue green = o.value(QLatin1String("Green"));
    const QJsonValue blue = o.value(QLatin1String("Blue"));
    if (!red.isDouble() || !green.isDouble() || !blue.isDouble())
    {
        return QColor();
    }
    QColor color;
    if (readFlag(o, QLatin1String("Float"), false))
    {
        const QJsonValue alpha = o.value(QLatin1String("Alpha"));
        color.setRgbF(clampComponent(red.toDouble(), 1.0), clampComponent(green.toDouble(), 1.0),
                      clampComponent(blue.toDouble(), 1.0), clampComponent(alpha.toDouble(1.0), 1.0));
    }
    else
    {
        const QJsonValue alpha = o.value(QLatin1String("Alpha"));
        color.setRgb(int(clampComponent(red.toDouble(), 255.0)), int(clampComponent(green.toDouble(), 255.0)),
                     int(clampComponent(blue.toDouble(), 255.0)),
                     int(clampComponent(alpha.toDouble(255.0), 255.0)));
    }
    return color;
}

DrawableColor readDrawableColor(const QJsonObject& data)
{
    return DrawableColor{readColor(data, QLatin1String("MultiplyColor")),
                         readColor(data, QLatin1String("ScreenColor"))};
}

int toInterpolationType(const QString& name)
{
    for (int i = 0; i < int(std::size(easingNames)); ++i)
    {
        if (name == QLatin1String(easingNames[i]))
        {
            return i;
        }
    }
    return 0;
}

Transition readTransition(const QJsonObject& data)
{
    Transition t;
    t.absolute = readFlag(data, QLatin1String("Absolute"), false);
    t.delay = float(readNumber(data, QLatin1String("Delay")));
    t.interpolationType = toInterpolationType(readText(data, QLatin1String("InterpolationType")));
    const auto optional = [&data](QLatin1String key) -> std::optional<float>
    {
        if (!data.contains(key))
        {
            return std::nullopt;
        }
        return float(readNumber(data, key));
    };
    t.positionX = optional(QLatin1String("PositionX"));
    t.positionY = optional(QLatin1String("PositionY"));
    t.scale = optional(QLatin1String("Scale"));
    t.rotation = optional(QLatin1String("Rotation"));
    return t;
}

QKeySequence readKeySequence(const QJsonObject& data, QLatin1String key)
{
    return QKeySequence::fromString(readText(data, key), QKeySequence::NativeText);
}

QHash<QString, QJsonValue> readEffectValues(const QJsonObject& data, QLatin1String key)
{
    QHash<QString, QJsonValue> values;
    for (const QJsonValue& v : data.value(key).toArray())
    {
        const QJsonObject element = v.toObject();
        const QJsonValue value = element.value(QLatin1String("Value"));
        values.insert(readText(element, QLatin1String("Id")),
                      value.isUndefined() ? QJsonValue(QJsonValue::Null) : value);
    }
    return values;
}

} // namespace Tavrin::Selvo::PluginApi
