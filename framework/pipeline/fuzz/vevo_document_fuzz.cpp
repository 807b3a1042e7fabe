// Any text given to the .vevo.json reader: a document or one of its two refusals, nothing else.
#include "framework/pipeline/vevo_settings_document.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tavrin::Selvo::Framework;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try
    {
        VevoSettingsDocument document;
        deserialize(text, document);
    }
    catch (const std::invalid_argument&)
    {
        if (!text.empty())
            std::abort();
    }
    catch (const std::runtime_error&)
    {
    }
    (void)deserializeOnlyModelProperty(text);
    (void)deserializeOnlyItemProperty(text);
    return 0;
}
