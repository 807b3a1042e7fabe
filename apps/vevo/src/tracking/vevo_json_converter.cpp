#include "tracking/vevo_json_converter.hpp"

#include "interfaces/vevo_json_compatibility_interface.hpp"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// A JSON number that is a whole number in the int range; anything else (a missing key, a string
// such as "2", 2.5) reads as -1.
int versionNumber(const QJsonValue& value)
{
    if (!value.isDouble())
    {
        return -1;
    }
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
    {
        return -1;
    }
    return int(number);
}

} // namespace

std::optional<QByteArray> VevoJsonConverter::convert(const QByteArray& document)
{
    if (!plugin)
    {
        return std::nullopt;
    }
    const QJsonObject root = QJsonDocument::fromJson(document).object();
    const Plugin::VevoJsonCompatibilityInterface::FormatVersion version{versionNumber(root.value("major")),
                                                                        versionNumber(root.value("minor"))};
    const Plugin::VevoJsonCompatibilityInterface::FormatVersion current{3, 0};
    if (!plugin->canRead(version) || !plugin->canWrite(current))
    {
        return std::nullopt;
    }
    return plugin->convert(document, current);
}

} // namespace Tavrin::Selvo::Vevo
