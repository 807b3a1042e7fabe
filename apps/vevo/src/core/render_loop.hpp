#pragma once
// Qt Quick's render loop for the run. Mesa's software rasterisers (llvmpipe, softpipe, swrast)
// are not safe with two threads drawing at once: every context of the process lies on one screen
// whose resources the driver walks across contexts while their own threads rebuild them. There
// every window draws from the GUI thread (Qt Quick's basic loop); on a GPU the threaded loop stays.

#include <QString>
#include <QSurfaceFormat>

namespace Tavrin::Selvo::Vevo::RenderLoop
{

// True for the renderer strings of Mesa's software rasterisers.
bool isSoftwareRasteriser(const QString& renderer);

// What the choice is: the loop to set, empty for Qt's own choice.
struct Choice
{
    QString loop;
    QString reason;
};
// The choice for the renderer found (empty when none could be asked) and the loop the user set
// in QSG_RENDER_LOOP (empty when unset), which always wins.
Choice choose(const QString& renderer, const QString& userLoop);

// The surface format every window asks for under `loop`. The basic loop draws all windows with one
// OpenGL context, made for the configuration of the first window it draws; on X11 a window of
// another configuration gets a visual of another depth, and what that context draws never reaches
// its pixels (the transparent main window beside the opaque tool windows). So under the basic loop
// every window asks for an alpha channel, as the transparent ones do; the opaque ones still fill
// it wholly. Other loops give each window a context of its own and keep `format`.
QSurfaceFormat formatFor(const QString& loop, QSurfaceFormat format);

// The OpenGL renderer string of a throw-away context; empty when no context can be made current.
// Needs the application object (the platform), before any window draws.
QString probeRenderer();

// Probes the renderer, sets QSG_RENDER_LOOP when the basic loop is chosen, sets the default
// surface format for the loop in effect, and logs the choice once. Before the first Qt Quick
// window.
void chooseForThisRun();

} // namespace Tavrin::Selvo::Vevo::RenderLoop
