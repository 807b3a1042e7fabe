#pragma once
// Turns the settings reader's request to convert a ".vevo.json" into a call of the settings
// compatibility plug-in: the document's "major" and "minor" must be readable by the plug-in and the
// plug-in must write the current format 3.0. Exceptions of the plug-in pass through to the code
// that asked for the document.

#include <framework/pipeline/converter_interface.hpp>

#include <memory>

namespace Tavrin::Selvo::Plugin
{
class VevoJsonCompatibilityInterface;
}

namespace Tavrin::Selvo::Vevo
{

class VevoJsonConverter : public Framework::ConverterInterface
{
public:
    std::optional<QByteArray> convert(const QByteArray& document) override;

    std::shared_ptr<Plugin::VevoJsonCompatibilityInterface> plugin;
};

} // namespace Tavrin::Selvo::Vevo
