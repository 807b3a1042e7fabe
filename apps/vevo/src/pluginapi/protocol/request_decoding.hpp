#pragma once
// The rules by which every request's "Data" is read. Nothing here rejects a request: an absent
// key and a value of another JSON type both give the key's default, and the host checks content.

#include "pluginapi/protocol/records.hpp"

#include <QJsonObject>
#include <QKeySequence>

#include <optional>

namespace Tavrin::Selvo::PluginApi
{

inline QLatin1String dataKey(const char* text)
{
    return QLatin1String(text);
}

QString readText(const QJsonObject& data, QLatin1String key);
bool readFlag(const QJsonObject& data, QLatin1String key, bool fallback);
double readNumber(const QJsonObject& data, QLatin1String key);
// A number without fraction inside the range, else the fallback.
qint32 readWholeNumber32(const QJsonObject& data, QLatin1String key, qint32 fallback);
qint64 readWholeNumber64(const QJsonObject& data, QLatin1String key, qint64 fallback);
// Only a string of decimal digits that fits 64 bits is an id; anything else is invalidId.
quint64 toId(const QString& text);
quint64 readId(const QJsonObject& data, QLatin1String key);
QList<QString> readTextList(const QJsonObject& data, QLatin1String key);
// An array of {"Id", "Value"} objects; a later "Id" replaces an earlier one.
ValueTable readValueMap(const QJsonObject& data, QLatin1String key);
QList<VevoParameterInfo> readVevoParameters(const QJsonObject& data, QLatin1String key);
// Base64 image text, up to the given size; a null image when absent, too long or undecodable.
QImage readIcon(const QJsonObject& data, QLatin1String key, qsizetype maxTextSize);

// An object with numeric "Red", "Green" and "Blue", else an invalid colour.
QColor readColor(const QJsonObject& data, QLatin1String key);
DrawableColor readDrawableColor(const QJsonObject& data);
// One of the 41 easing-curve names, exactly; anything else is 0 ("Linear").
int toInterpolationType(const QString& name);
Transition readTransition(const QJsonObject& data);
QKeySequence readKeySequence(const QJsonObject& data, QLatin1String key);
// "Value" unchanged, whatever its JSON type; null when absent.
QHash<QString, QJsonValue> readEffectValues(const QJsonObject& data, QLatin1String key);

} // namespace Tavrin::Selvo::PluginApi
