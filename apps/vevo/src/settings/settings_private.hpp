#pragma once
// What the files that implement the settings object's properties share.

#include "settings.hpp"
#include "settings_impl.hpp"

#include <functional>
#include <type_traits>

namespace Tavrin::Selvo::Vevo::detail
{

// The common shape of a plain setter: an equal value changes nothing and tells nobody; another
// one is stored (which asks for the write of settings.ini) and signalled.
template <typename T, typename Arg>
void changeSetting(Settings* settings, SettingsImpl& d, T Ini::Settings::*field,
                   const std::type_identity_t<T>& value, void (Settings::*changed)(Arg))
{
    if (d.ini.*field == value)
    {
        return;
    }
    d.edit().*field = value;
    std::invoke(changed, settings, value);
}

} // namespace Tavrin::Selvo::Vevo::detail
