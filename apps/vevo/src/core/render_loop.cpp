/*
 * Picks the render loop from the OpenGL renderer's name and puts it into effect for the process.
 * The probe's text goes through choose(), whose loop then decides both the environment variable
 * and the default surface format. The decision functions depend on their arguments alone; only
 * chooseForThisRun() changes process-wide state, which is why it has to run before the windows
 * that read it.
 */
#include "core/render_loop.hpp"

#include <QByteArray>
#include <QDebug>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QStringList>
#include <QSurfaceFormat>

namespace Tavrin::Selvo::Vevo::RenderLoop
{

bool isSoftwareRasteriser(const QString& renderer)
{
    // "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer" (swrast).
    static const QStringList names{QStringLiteral("llvmpipe"), QStringLiteral("softpipe"),
                                   QStringLiteral("swrast"), QStringLiteral("software rasterizer")};
    for (const QString& name : names)
    {
        if (renderer.contains(name, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

Choice choose(const QString& renderer, const QString& userLoop)
{
    // The order sets the precedence: with "threaded" from the user, an llvmpipe renderer still
    // gets "threaded", while with no user loop it gets "basic". An empty renderer is sorted out
    // before the name test so that the log can give its own reason.
    if (!userLoop.isEmpty())
        return {userLoop, QStringLiteral("set in QSG_RENDER_LOOP")};
    if (renderer.isEmpty())
        return {{}, QStringLiteral("Qt's default, no OpenGL renderer could be asked")};
    if (isSoftwareRasteriser(renderer))
        return {QStringLiteral("basic"),
                QStringLiteral("the OpenGL renderer \"%1\" is a software rasteriser").arg(renderer)};
    return {{}, QStringLiteral("Qt's default for the OpenGL renderer \"%1\"").arg(renderer)};
}

QSurfaceFormat formatFor(const QString& loop, QSurfaceFormat format)
{
    if (loop == QLatin1String("basic"))
        format.setAlphaBufferSize(8);
    return format;
}

QString probeRenderer()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    // The tests run left to right, so makeCurrent() is tried only on a created context and a valid
    // surface. The empty answer makes choose() keep Qt's default.
    if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface))
        return {};
    const auto* text = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    // The text belongs to the driver and may be null, so it is copied while the context is still
    // current.
    const QString renderer = text ? QString::fromLatin1(text) : QString();
    context.doneCurrent();
    return renderer;
}

void chooseForThisRun()
{
    const QString userLoop = qEnvironmentVariable("QSG_RENDER_LOOP");
    // The user's loop needs no probe: no context of ours is made before the windows' own.
    const Choice choice = choose(userLoop.isEmpty() ? probeRenderer() : QString(), userLoop);
    // Nothing is written for Qt's own choice: the variable stays unset, not empty.
    if (userLoop.isEmpty() && !choice.loop.isEmpty())
        qputenv("QSG_RENDER_LOOP", choice.loop.toLatin1());
    // This uses the loop in effect, not just a probed one: a "basic" set by the user gets the
    // 8-bit alpha channel as well.
    QSurfaceFormat::setDefaultFormat(formatFor(choice.loop, QSurfaceFormat::defaultFormat()));
    qInfo().noquote() << QStringLiteral("Qt Quick render loop: %1 (%2)")
                             .arg(choice.loop.isEmpty() ? QStringLiteral("default") : choice.loop,
                                  choice.reason);
}

} // namespace Tavrin::Selvo::Vevo::RenderLoop
