/*
 * Wraps the throwing settings load so that a std::exception reaches callers as an empty optional,
 * with its text logged.
 */
#include "vevo_json.hpp"

#include "framework/pipeline/vevo_settings.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Framework::detail
{

std::optional<VevoSettingsDocument> parseVevoJson(const QByteArray& bytes)
{
    try
    {
        return VevoSettings::compatibilityLoad(bytes);
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
        return std::nullopt;
    }
}

} // namespace Tavrin::Selvo::Framework::detail
