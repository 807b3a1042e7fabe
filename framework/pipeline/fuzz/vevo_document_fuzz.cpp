// Any text given to the .vevo.json reader: a document or one of its two refusals, nothing else.
// A document read is checked, every curve evaluated (always a finite answer), and the document
// written back reads again to the same text.
#include "framework/pipeline/vevo_settings_document.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace
{

using namespace Tavrin::Selvo::Framework;

void exercise(const VevoSettingsDocument& document)
{
    const bool valid = document.isValid();
    if (document.parameter)
    {
        for (const ParameterSettings::TrackingConnection& c : document.parameter->trackingConnections)
        {
            for (int i = -1; i <= 11; ++i)
            {
                const float x = static_cast<float>(i) / 10.0f;
                if (!std::isfinite(c.curve.interpolate(x)))
                    std::abort();
                (void)c.curve.containsStep(x, 1.0f - x, true);
            }
            if (valid && !c.curve.isValid())
                std::abort();
        }
    }
    const std::string written = serialize(document);
    VevoSettingsDocument back;
    deserialize(written, back); // a refusal here escapes and stops the run
    if (serialize(back) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    VevoSettingsDocument document;
    try
    {
        deserialize(text, document);
    }
    catch (const std::invalid_argument&)
    {
        if (!text.empty())
            std::abort();
        return 0;
    }
    catch (const std::runtime_error&)
    {
        return 0;
    }
    exercise(document);
    (void)deserializeOnlyModelProperty(text);
    (void)deserializeOnlyItemProperty(text);
    return 0;
}
