#pragma once

// Outlines and hit tests of drawable meshes: vertex positions and triangle index lists of
// unsigned 16-bit indices, three per triangle. Pure functions.

#include <QList>
#include <QPolygonF>
#include <QVector2D>

namespace Tavrin::Selvo::Framework
{

// Inside or on the border, for either winding; false when anything is NaN.
bool isInsideTriangle(QVector2D p, QVector2D a, QVector2D b, QVector2D c);

// One outline (vertex indices in walking order, the last joining the first) per patch of
// triangles connected through shared edges, grown from the first remaining triangle in list order
// and keeping its winding. A trailing incomplete triple is ignored; an outline that folds onto
// itself completely (repeated indices) leaves no outline.
QList<QList<unsigned short>> trianglesToPolygons(const QList<unsigned short>& indices);

// Removes repeated vertices and there-and-back spikes, also across the wrap from the last entry
// to the first. Lists of fewer than three entries stay as they are.
void mergeEdges(QList<unsigned short>& list);

// The area union of the polygons, cut into separate closed outlines (islands and holes).
// Polygons with a non-finite point are left out.
QList<QPolygonF> unitedEdges(const QList<QPolygonF>& polygons);

} // namespace Tavrin::Selvo::Framework
