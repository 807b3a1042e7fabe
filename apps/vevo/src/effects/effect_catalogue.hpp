#pragma once
// The shader-layer catalogue: a fresh parameter layer for a shader id, with every parameter the
// drawing reads and its default. Private to the effect classes. GUI thread.

#include <QJsonObject>
#include <QObject>
#include <QString>

namespace Tavrin::Selvo::Vevo::Qml
{

class EffectLayer;

// Owned by parent. An unknown id (the match is exact and case-sensitive) gives a layer that is
// unavailable and has no parameters; that is not an error and is not logged. `defaults` replace
// the catalogue's defaults of the parameters they name (others they name are ignored).
EffectLayer* createEffectLayer(const QString& shaderId, QObject* parent, const QJsonObject& defaults = {});

} // namespace Tavrin::Selvo::Vevo::Qml
