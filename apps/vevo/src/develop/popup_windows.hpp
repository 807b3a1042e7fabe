#pragma once
// The windows that pop-ups of another window show in (a menu, its lists, a button's name, the
// message area: Qt Quick windows whose property "popupWindow" is true) hold nothing while they are
// hidden. A person who hovers every button and opens every menu once would otherwise leave each
// of these windows its native window and, on Qt Quick's threaded render loop, its render thread
// and graphics context for the rest of the run. A hidden pop-up window gives back its native
// window (so that no window the window manager may still map stays behind it) and, on either
// render loop, its scene graph and graphics resources, and what those freed goes back to the system
// once the pop-ups have rested a moment; one whose property "keepsGraphicsWhileHidden" is true (the
// one window of the buttons' names, shown at every hover) keeps its graphics. It shows again in the normal
// state, whatever the window manager left it in (minimising a window minimises the windows that belong to it,
// and one mapped minimised would minimise them all again). GUI thread.

class QWindow;

namespace Tavrin::Selvo::QtEx
{

// Makes the pop-up window hold nothing while it is hidden, from this showing on (again for the
// same window does nothing). keepShownWindowsOnScreen calls it for every window whose property
// "popupWindow" is true as it shows.
void releaseWhileHidden(QWindow* window);

} // namespace Tavrin::Selvo::QtEx
