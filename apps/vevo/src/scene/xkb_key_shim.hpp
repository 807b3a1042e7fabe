#pragma once
// Qt's own table from key symbols to Qt keys, so that the capture names keys exactly as the
// application's key events do. The only user of Qt's private keyboard header.

#include <cstdint>

namespace Tavrin::Selvo::KeyEvent::X11
{

// The Qt key of an X key symbol without modifiers; 0 when Qt has none.
int qtKeyOfKeysym(std::uint32_t keysym);

} // namespace Tavrin::Selvo::KeyEvent::X11
