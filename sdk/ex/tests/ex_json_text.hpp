#pragma once

// Inline JSON fixtures for the SDK's readers, written compactly.
//
// sdkJson lays a one-line fixture out as the authoring tools write their files:
// every number followed directly by a comma or a line break.

#include <regex>
#include <string>

namespace extest
{

inline std::string sdkJson(const std::string& text)
{
    static const std::regex numberBeforeClose("([0-9.])([ \\t]*[\\]}])");
    return std::regex_replace(text, numberBeforeClose, "$1\n$2");
}

} // namespace extest
