#pragma once
// The developer build's switches. This build is a release: the developer tools are off.

namespace Tavrin::Selvo::Vevo
{

class DevTools
{
public:
    DevTools() = delete;

    // Developer builds let several instances run side by side.
    static bool enabled();
};

} // namespace Tavrin::Selvo::Vevo
