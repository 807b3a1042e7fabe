#pragma once
// Where a window may be placed: the available areas of the connected screens.

#include <QPoint>

#include <cstdint>

class QObject;
class QWindow;
struct xcb_connection_t;

namespace Tavrin::Selvo::QtEx
{

// The X connection of the application, or null off X11.
xcb_connection_t* xConnection();

// The X atom of `name`, or none (0) off X11 or where the server does not know it. One round trip.
uint32_t knownAtom(const char* name);

// True when the available area of any screen holds the point, edges included.
bool isContainsScreen(QPoint point);

// A position that is surely on screen: 100 pixels in from the top-left corner of the primary
// screen's available area, or (100, 100) without a primary screen.
QPoint validWindowPosition();

// Moves the window, and shrinks it where it must, so that its frame lies within the available
// area of its screen; again once the window manager has put its frame around the shown window.
// GUI thread.
void keepOnScreen(QWindow* window);

// As keepOnScreen, but only for a window that would be lost: one whose title strip (the top 24
// pixels of its frame) has no 64 pixels on one screen's available area to take it by (a place
// stored with a screen since unplugged or a larger resolution) or that is larger than all of them
// together. Any other place and size the user chose stay, across two monitors or past an edge.
// GUI thread.
void keepReachable(QWindow* window);

// Keeps the window above the application's other windows while it shows (a question, a message, a
// menu): each time another window of the application takes the keys, as the window manager raises
// a window a person clicks into, and each time the window manager restacks the desktop with
// another window of the application above it (on X11 under a window manager that tells its
// stacking), the window is raised again. A window that is modal for the application (a question
// that holds the whole program) is kept above the other windows kept above as well. Several alike
// are raised in the order they first showed. GUI thread.
void keepAboveOtherWindows(QWindow* window);

// Keeps every top-level window of the application within reach as keepReachable does, each time it
// is shown, a window whose property "keptAbove" is true above the others as keepAboveOtherWindows
// does, and the window of a pop-up (property "popupWindow") empty while hidden as
// releaseWhileHidden does. Installed once on the application object, which owns what watches.
// GUI thread.
void keepShownWindowsOnScreen(QObject* application);

} // namespace Tavrin::Selvo::QtEx
