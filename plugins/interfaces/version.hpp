#pragma once
// The version a plug-in reports of itself.

#include <string>

namespace Tavrin::Selvo::Plugin
{

struct Version
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    std::string pre;   // pre-release label, empty when none
    std::string build; // build label, empty when none

    // "major.minor.patch", then "-pre" and "+build" when those labels are set.
    std::string toString() const
    {
        std::string text = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
        if (!pre.empty())
        {
            text += "-" + pre;
        }
        if (!build.empty())
        {
            text += "+" + build;
        }
        return text;
    }
};

} // namespace Tavrin::Selvo::Plugin
