/*
 * Reads the object a script passes to a move call into a ScriptMove. Keys that are absent keep the
 * defaults of ScriptMove, and one unusable number rejects the whole move.
 */
#include <framework/script/script_move.hpp>

#include <QDebug>

#include <cmath>

namespace Tavrin::Selvo::Framework
{

std::optional<ScriptMove> readScriptMove(const QJSValue& json)
{
    ScriptMove move;
    struct NumberKey
    {
        const char* key;
        float ScriptMove::*field;
    };
    // X and PositionX fill the same field, as do Y and PositionY. The table is read in order, so
    // {X: 1, PositionX: 5} ends with x = 5.
    static constexpr NumberKey numbers[] = {
        {"X", &ScriptMove::x},         {"Y", &ScriptMove::y},         {"PositionX", &ScriptMove::x},
        {"PositionY", &ScriptMove::y}, {"Scale", &ScriptMove::scale}, {"Rotation", &ScriptMove::rotation},
        {"Delay", &ScriptMove::delay},
    };
    for (const NumberKey& number : numbers)
    {
        const QString key = QLatin1String(number.key);
        if (!json.hasProperty(key))
        {
            continue;
        }
        const QJSValue value = json.property(key);
        const double converted = value.toNumber();
        // A numeric string such as "3" is refused. The check is made on the narrowed value because
        // 1e300 is finite as a double but not as a float.
        if (!value.isNumber() || !std::isfinite(static_cast<float>(converted)))
        {
            qWarning() << "Invalid Value!!" << key << value.toString();
            return std::nullopt;
        }
        move.*number.field = static_cast<float>(converted);
    }
    if (json.hasProperty(QStringLiteral("Absolute")))
    {
        move.absolute = json.property(QStringLiteral("Absolute")).toBool();
    }
    if (json.hasProperty(QStringLiteral("InterpolationType")))
    {
        move.easing =
            toEnum<QEasingCurve::Type>(json.property(QStringLiteral("InterpolationType")).toString());
    }
    return move;
}

} // namespace Tavrin::Selvo::Framework
