/*
 * Asks the plug-in for a conversion only when it reads the document's version and writes 3.0;
 * otherwise the caller gets no value.
 */
#include "tracking/vevo_json_converter.hpp"

#include "interfaces/vevo_json_compatibility_interface.hpp"

#include <QJsonDocument>
#include <QJsonObject>

namespace Tavrin::Selvo::Vevo
{

std::optional<QByteArray> VevoJsonConverter::convert(const QByteArray& document)
{
    if (!plugin)
    {
        return std::nullopt;
    }
    // Text that is not JSON gives an empty object here, whose version reads as -1.-1, so it is
    // normally refused below.
    const QJsonObject root = QJsonDocument::fromJson(document).object();
    const auto version = Plugin::VevoJsonCompatibilityInterface::FormatVersion::of(root);
    const Plugin::VevoJsonCompatibilityInterface::FormatVersion current{3, 0};
    if (!plugin->canRead(version) || !plugin->canWrite(current))
    {
        return std::nullopt;
    }
    return plugin->convert(document, current);
}

} // namespace Tavrin::Selvo::Vevo
