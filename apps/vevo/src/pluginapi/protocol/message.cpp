/*
 * Converts between the JSON envelope and Message. Kinds and methods go through the Qt meta-object
 * of their enums, so renaming an enumerator changes the wire text. Values that cannot be read are
 * replaced, not reported.
 */
#include "pluginapi/protocol/message.hpp"

#include <QJsonValue>
#include <QMetaEnum>

#include <cmath>
#include <limits>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

template <typename E> QString keyOf(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(value));
}

// Unknown text gives E(0), so zero has to stay Invalid in both enums.
template <typename E> E valueOf(const QString& text)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<E>().keyToValue(text.toUtf8().constData(), &ok);
    return ok && value >= 0 ? E(value) : E(0);
}

// Only an integral number that fits 64 bits is a time; anything else is the epoch.
qint64 readMilliseconds(const QJsonValue& value)
{
    if (!value.isDouble())
    {
        return 0;
    }
    const double number = value.toDouble();
    // 2^63 is one more than the largest qint64, hence >= above, while -2^63 itself still fits.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(number) || std::trunc(number) != number || number < -limit || number >= limit)
    {
        return 0;
    }
    // Taken from the JSON value, not from number: above 2^53 the double may have lost the low bits
    // of a stored integer.
    return value.toInteger();
}

} // namespace

const QString Message::currentVersion = QStringLiteral("1.1.0");

QString Type::toString(Enum value)
{
    return keyOf(value);
}

Type::Enum Type::fromString(const QString& text)
{
    return valueOf<Enum>(text);
}

QString Method::toString(Enum value)
{
    return keyOf(value);
}

Method::Enum Method::fromString(const QString& text)
{
    return valueOf<Enum>(text);
}

// Each field is assigned, so a missing "sLPlugin" reads as empty text and a missing "Timestamp" as
// the epoch.
Message Message::fromJson(const QJsonObject& object)
{
    Message m;
    m.version = object.value(QLatin1String("sLPlugin")).toString();
    m.timestamp =
        QDateTime::fromMSecsSinceEpoch(readMilliseconds(object.value(QLatin1String("Timestamp"))), Qt::UTC);
    m.id = object.value(QLatin1String("Id")).toString();
    m.type = Type::fromString(object.value(QLatin1String("Type")).toString());
    m.method = Method::fromString(object.value(QLatin1String("Method")).toString());
    m.data = object.value(QLatin1String("Data")).toObject();
    return m;
}

QJsonObject Message::toJson() const
{
    QJsonObject o;
    o.insert(QLatin1String("sLPlugin"), version);
    o.insert(QLatin1String("Timestamp"), timestamp.toMSecsSinceEpoch());
    o.insert(QLatin1String("Id"), id);
    o.insert(QLatin1String("Type"), Type::toString(type));
    o.insert(QLatin1String("Method"), Method::toString(method));
    o.insert(QLatin1String("Data"), data);
    return o;
}

} // namespace Tavrin::Selvo::PluginApi
