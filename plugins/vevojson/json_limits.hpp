#pragma once
// The bounds of a document the plug-in reads: the JSON parsers underneath recurse per level, and
// a settings document is small. Text beyond them is refused before any parser walks it.

#include <cstddef>
#include <string_view>

namespace Tavrin::Selvo::Plugin::VevoJson
{

constexpr std::size_t maxJsonBytes = 16 * 1024 * 1024;
constexpr int maxJsonDepth = 64;

// Throws std::runtime_error when the text is longer than maxJsonBytes or opens more than
// maxJsonDepth arrays and objects inside each other (brackets inside strings do not count).
void checkJsonLimits(std::string_view text);

} // namespace Tavrin::Selvo::Plugin::VevoJson
