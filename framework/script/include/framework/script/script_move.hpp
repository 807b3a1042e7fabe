#pragma once
// What the animated moves of models and images read from a script's object, and the name to
// enumerator conversion they use for the easing. GUI thread.

#include <QEasingCurve>
#include <QJSValue>
#include <QMetaEnum>
#include <QString>

#include <optional>

namespace Tavrin::Selvo::Framework
{

// The enumerator of that exact (case-sensitive) name; enumerator 0 for an unknown name.
template <typename Enum> Enum toEnum(const QString& name)
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    bool ok = false;
    const int value = meta.keyToValue(name.toLatin1().constData(), &ok);
    return static_cast<Enum>(ok ? value : meta.value(0));
}

struct ScriptMove
{
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
    float rotation = 0.0f;
    // The length of the move in seconds.
    float delay = 1.0f;
    bool absolute = false;
    QEasingCurve::Type easing = QEasingCurve::Linear;
};

// Keys "X", "Y", "PositionX", "PositionY" (the last two win), "Scale", "Rotation", "Delay",
// "Absolute" and "InterpolationType". A number key whose value is no finite number refuses the
// whole move (none, with the warning "Invalid Value!!"), so that no NaN reaches a placement.
std::optional<ScriptMove> readScriptMove(const QJSValue& json);

} // namespace Tavrin::Selvo::Framework
