#pragma once
// The wire forms of the records: ids as decimal text, single-precision values widened to double
// (non-finite ones as null, so a frame stays JSON), lists always as arrays.

#include "pluginapi/protocol/message.hpp"
#include "pluginapi/protocol/records.hpp"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace Tavrin::Selvo::PluginApi
{

QString idText(quint64 id);
QJsonValue toJsonNumber(float value);
// An array of {"Id", "Value"} objects, in the table's iteration order.
QJsonArray toJsonArray(const ValueTable& values);

QJsonArray toJsonArray(const QList<SceneInfo>& scenes);
QJsonArray toJsonArray(const QList<ModelInfo>& models);
QJsonArray toJsonArray(const QList<ItemInfo>& items);
QJsonArray toJsonArray(const QList<VevoParameterInfo>& parameters);
QJsonArray toJsonArray(const QList<VantorParameterInfo>& parameters);
QJsonArray toJsonArray(const QList<RegisteredModelInfo>& models);
QJsonArray toJsonArray(const QList<RegisteredModelIcon>& icons);
QJsonArray toJsonArray(const QList<PartInfo>& parts);
QJsonArray toJsonArray(const QList<DrawableInfo>& drawables);
QJsonArray toJsonArray(const QList<MotionInfo>& motions);
QJsonArray toJsonArray(const QList<ExpressionInfo>& expressions);
QJsonArray toJsonArray(const QList<RegisteredItemInfo>& items);
QJsonArray toJsonArray(const QList<EffectInfo>& effects);
QJsonArray toJsonArray(const QList<EffectParameterInfo>& parameters);
QJsonArray toJsonArray(const QList<EffectGroupInfo>& groups);

// The whole NotifyFrameUpdated message as compact JSON text, exactly as the envelope's document
// would be written (keys sorted), without building the document: it goes out on every tick.
QByteArray frameEventText(const Message& envelope, const FrameData& frame);

// A drawable node carries no "Children"; every other node carries them, also when empty.
QJsonObject toJsonObject(const PartsTreeNode& node);

} // namespace Tavrin::Selvo::PluginApi
