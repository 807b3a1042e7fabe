#pragma once
// The graphics API Qt Quick renders through. Qt 6.4's QQuickWindow::graphicsApi() answers with the
// API of its default adaptation even when the software adaptation was chosen (by
// QQuickWindow::setGraphicsApi or QT_QUICK_BACKEND); this answers as later Qt versions do.

#include <QSGRendererInterface>

namespace Tavrin::Selvo::Syphon
{

QSGRendererInterface::GraphicsApi quickGraphicsApi();

} // namespace Tavrin::Selvo::Syphon
