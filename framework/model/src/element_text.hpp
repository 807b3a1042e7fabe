#pragma once

// Ids of the core and the user model's records as the toolkit's text.

#include <QString>

#include <string_view>

namespace Tavrin::Selvo::Framework
{

inline QString fromUtf8View(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace Tavrin::Selvo::Framework
