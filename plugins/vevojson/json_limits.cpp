/*
 * Refuses oversized or too deeply nested text in one pass without recursion, tracking only the
 * bracket depth and whether it is inside a string.
 */
#include "json_limits.hpp"

#include <stdexcept>

namespace Tavrin::Selvo::Plugin::VevoJson
{

void checkJsonLimits(std::string_view text)
{
    if (text.size() > maxJsonBytes)
        throw std::runtime_error("JSON text larger than 16 MiB");
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c)
        {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // The 64th open level passes, the 65th throws.
            if (++depth > maxJsonDepth)
                throw std::runtime_error("JSON text nested deeper than 64 levels");
            break;
        case ']':
        case '}':
            // Stray closing brackets cannot push the depth below 0 and so buy extra levels.
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
}

} // namespace Tavrin::Selvo::Plugin::VevoJson
