#pragma once
// The overlay geometry of one analysed frame, drawn over the camera previews. Crosses from the
// analyser worker threads to the GUI thread through queued signals.

#include <QLineF>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

namespace Tavrin::Selvo::Vevo
{

struct AnalyzerDisplayInfo
{
    QSizeF imageSize; // pixel size of the analysed image; every coordinate below is in its space
    QPolygonF polygon;
    QList<QPointF> points;
    QList<QLineF> lines;
    QList<QPolygonF> polygons;
};

} // namespace Tavrin::Selvo::Vevo

Q_DECLARE_METATYPE(Tavrin::Selvo::Vevo::AnalyzerDisplayInfo)
