#pragma once
// Where a window may be placed: the available areas of the connected screens.

#include <QPoint>

class QObject;
class QWindow;

namespace Tavrin::Selvo::QtEx
{

// True when the available area of any screen holds the point, edges included.
bool isContainsScreen(QPoint point);

// A position that is surely on screen: 100 pixels in from the top-left corner of the primary
// screen's available area, or (100, 100) without a primary screen.
QPoint validWindowPosition();

// Moves the window, and shrinks it where it must, so that its frame lies within the available
// area of its screen; again once the window manager has put its frame around the shown window.
// GUI thread.
void keepOnScreen(QWindow* window);

// As keepOnScreen, but only for a window that would be lost: one whose frame lies on no screen's
// available area (a place stored with a screen since unplugged) or that is larger than all of them
// together. Any other place and size the user chose stay, across two monitors or past an edge.
// GUI thread.
void keepReachable(QWindow* window);

// Keeps every top-level window of the application within reach as keepReachable does, each time it
// is shown. Installed once on the application object, which owns what watches. GUI thread.
void keepShownWindowsOnScreen(QObject* application);

} // namespace Tavrin::Selvo::QtEx
