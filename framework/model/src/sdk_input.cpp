/*
 * Checks with Qt's JSON parser; a top-level array is refused.
 */
#include "sdk_input.hpp"

#include <QJsonDocument>

namespace Tavrin::Selvo::Framework
{

bool isJsonObject(const QByteArray& data)
{
    return QJsonDocument::fromJson(data).isObject();
}

} // namespace Tavrin::Selvo::Framework
