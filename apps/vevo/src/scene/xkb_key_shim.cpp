/*
 * Looks the symbol up in Qt's private table with no modifiers set.
 */
#include "scene/xkb_key_shim.hpp"

#include <QtGui/private/qxkbcommon_p.h>

namespace Tavrin::Selvo::KeyEvent::X11
{

int qtKeyOfKeysym(std::uint32_t keysym)
{
    return QXkbCommon::keysymToQtKey(keysym, Qt::NoModifier);
}

} // namespace Tavrin::Selvo::KeyEvent::X11
