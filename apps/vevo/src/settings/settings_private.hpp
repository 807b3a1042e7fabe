#pragma once
// What the files that implement the settings object's properties share.

#include "settings.hpp"

#include <functional>
#include <type_traits>

namespace Tavrin::Selvo::Vevo::detail
{

// The common shape of a plain setter: an equal value changes nothing and tells nobody.
template <typename T, typename Arg>
void changeSetting(Settings* settings, T& field, const std::type_identity_t<T>& value,
                   void (Settings::*changed)(Arg))
{
    if (field == value)
    {
        return;
    }
    field = value;
    std::invoke(changed, settings, value);
}

} // namespace Tavrin::Selvo::Vevo::detail
