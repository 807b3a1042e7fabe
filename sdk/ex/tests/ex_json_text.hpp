#pragma once

// Inline JSON fixtures for the SDK's readers, written compactly.
//
// The SDK's parser wants every number followed directly by a comma or a line
// break, as the authoring tools write them; a number right before a closing
// bracket must end its line. sdkJson puts that line break in, so fixtures can
// stay on one line each.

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
