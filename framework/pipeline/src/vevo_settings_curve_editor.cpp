// The curve editor of the parameter settings screen: hover and pick of anchors and Bézier
// handles, the edits on the curve inside the document, and the painting of the curve.
#include "framework/pipeline/vevo_settings.hpp"
#include "vevo_settings_impl.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QtDebug>

#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{
// Reach of a pick in the curve's normalized units. tryPreSelect also uses this exact value to
// recognise that nothing was hit.
constexpr float hitRadius = 0.05f;
using Type = Curve::InterpolationType;
} // namespace

// One pass finds the nearest anchor or handle. Each hit narrows the reach to its own distance:
// after an anchor at 0.03, later candidates are tested against 0.03 instead of 0.05.
bool VevoSettings::Impl::CurveEditorData::Selection::tryPreSelect(const QVector2D& point, const Curve& curve)
{
    const QList<Curve::Keyframe>& keyframes = curve.keyframes;
    const qsizetype n = keyframes.size();
    float best = hitRadius;
    SelectionItem candidate;
    for (qsizetype i = 0; i < n; ++i)
    {
        const Curve::Keyframe& k = keyframes.at(i);
        if (k.isHit(point, best))
        {
            best = k.distance(point);
            candidate = {static_cast<std::int32_t>(i), AnchorPoint};
        }
        // A keyframe's type governs the segment that leaves it, so the next handle depends on this
        // keyframe's type and the previous handle on the type of the keyframe before.
        if (i + 1 < n && k.type == Type::Bezier &&
            k.isHitNextControl(point, keyframes.at(i + 1).anchor, best))
        {
            best = k.distanceToNextControl(point, keyframes.at(i + 1).anchor);
            candidate = {static_cast<std::int32_t>(i), NextControlPoint};
        }
        if (i > 0 && keyframes.at(i - 1).type == Type::Bezier &&
            k.isHitPreviousControl(point, keyframes.at(i - 1).anchor, best))
        {
            best = k.distanceToPreviousControl(point, keyframes.at(i - 1).anchor);
            candidate = {static_cast<std::int32_t>(i), PreviousControlPoint};
        }
    }
    // The reach doubles as the found flag: still equal to the starting radius means no candidate
    // was taken, and the old hover is dropped.
    if (best == hitRadius)
    {
        preSelected.reset();
        return false;
    }
    preSelected = candidate;
    return true;
}

// A hit turns the hover into the selection and empties the hover. A miss leaves the selection as
// it was, though tryPreSelect has already cleared the hover.
bool VevoSettings::Impl::CurveEditorData::Selection::trySelect(const QVector2D& point, const Curve& curve)
{
    if (!tryPreSelect(point, curve))
    {
        return false;
    }
    selected = preSelected;
    preSelected.reset();
    return true;
}

// Gives a writable reference into the document itself, so edits through it take effect at once. A
// document or parameter section that is not there ends in the same exception as an unknown
// control.
Curve& VevoSettings::Impl::curve(const QString& controlId)
{
    ParameterSettings::TrackingConnection* connection =
        document && document->parameter ? document->parameter->findTrackingConnection(controlId) : nullptr;
    if (!connection)
    {
        throw std::runtime_error("Failed to get curve");
    }
    return connection->curve;
}

const Curve& VevoSettings::curve(const QString& controlId) const
{
    const ParameterSettings::TrackingConnection* connection =
        d->document && d->document->parameter ? d->document->parameter->findTrackingConnection(controlId)
                                              : nullptr;
    if (!connection)
    {
        throw std::logic_error("Null curve!!");
    }
    return connection->curve;
}

namespace
{
// The keyframe of a selected index, which may name one that a later document no longer has.
std::size_t checkedIndex(const Curve& curve, int index)
{
    // Negative values are refused before the cast, where -1 would otherwise become a huge unsigned
    // index.
    if (index < 0 || index >= curve.keyframes.size())
    {
        throw std::out_of_range("Curve point index out of range!");
    }
    return static_cast<std::size_t>(index);
}
} // namespace

QString VevoSettings::internalSerializeCurve(const QString& controlId)
{
    const Curve& c = curve(controlId);
    // The bare lookup leaves an editor entry for this control. It follows the curve lookup, so an
    // unknown control throws before an entry is made.
    d->curveEditors[controlId];
    return QString::fromUtf8(c.internalSerialize());
}

// The curve lookup sits inside the guarded part too, so an unknown control gives a logged warning
// and false, just as unusable JSON does.
bool VevoSettings::internalDeserializeCurve(const QString& controlId, const QString& json)
{
    try
    {
        d->curve(controlId).internalDeserialize(json.toUtf8());
    }
    catch (const std::exception& error)
    {
        qWarning("%s", error.what());
        return false;
    }
    // An old index could point at another keyframe of the new curve or past its end, so the
    // selection goes before listeners hear of the change.
    clearSelectCurve(controlId);
    emit curveChanged(controlId);
    return true;
}

// Throws when the control has no tracking connection. A miss returns false with no signal and
// keeps the earlier selection; a hit signals even if the same point was already selected.
bool VevoSettings::trySelectCurve(const QString& controlId, const QVector2D& point)
{
    const Curve& c = curve(controlId);
    Impl::CurveEditorData::Selection& selection = d->curveEditors[controlId].selection;
    if (!selection.trySelect(point, c))
    {
        return false;
    }
    emit curveSelectionChanged(controlId, selection.selected.index, selection.selected.type);
    return true;
}

// Signals on a hit only. After a miss the hover is already cleared, and the false result is how
// the caller learns of it.
bool VevoSettings::tryPreSelectCurve(const QString& controlId, const QVector2D& point)
{
    const Curve& c = curve(controlId);
    Impl::CurveEditorData::Selection& selection = d->curveEditors[controlId].selection;
    if (!selection.tryPreSelect(point, c))
    {
        return false;
    }
    emit curvePreSelectionChanged(controlId, selection.preSelected.index, selection.preSelected.type);
    return true;
}

// Takes the index unchecked; methods that later read or edit the keyframe test it against the
// curve.
void VevoSettings::selectCurve(const QString& controlId, int index, CurvePointType type)
{
    Impl::CurveEditorData::SelectionItem& selected = d->curveEditors[controlId].selection.selected;
    // Repeating the current selection sends no signal, which also makes clearing an already
    // cleared selection silent.
    if (selected.index == index && selected.type == type)
    {
        return;
    }
    selected.index = index;
    selected.type = type;
    emit curveSelectionChanged(controlId, index, type);
}

void VevoSettings::clearSelectCurve(const QString& controlId)
{
    selectCurve(controlId, -1, NoPoint);
}

// Changes the index alone: the selected point type stays, and unlike selectCurve no signal is
// sent.
void VevoSettings::setSelectedIndex(const QString& controlId, int index)
{
    d->curveEditors[controlId].selection.selected.index = index;
}

VevoSettings::CurvePointType VevoSettings::selectionType(const QString& controlId) const
{
    return d->curveEditors[controlId].selection.selected.type;
}

std::optional<int> VevoSettings::currentCurvePointIndex(const QString& controlId) const
{
    const Impl::CurveEditorData::Selection& selection = d->curveEditors[controlId].selection;
    return selection.isSelected() ? std::optional<int>(selection.selected.index) : std::nullopt;
}

// Reports a missing hover as -1, where currentCurvePointIndex reports a missing selection as an
// empty optional.
int VevoSettings::candidateCurvePointIndex(const QString& controlId) const
{
    const Impl::CurveEditorData::Selection& selection = d->curveEditors[controlId].selection;
    return selection.isPreSelected() ? selection.preSelected.index : -1;
}

// Gives the anchor of the selected keyframe even when one of its handles is what is selected;
// selectedAnchorPoint adds the check on the type.
std::optional<QVector2D> VevoSettings::currentAnchorPoint(const QString& controlId) const
{
    const Impl::CurveEditorData::Selection& selection = d->curveEditors[controlId].selection;
    if (!selection.isSelected())
    {
        return std::nullopt;
    }
    const Curve& c = curve(controlId);
    // The selection may outlive the keyframe it names, and here a stale index yields no value,
    // while the two handle getters throw through checkedIndex.
    if (selection.selected.index >= c.keyframes.size())
    {
        return std::nullopt;
    }
    return c.keyframes.at(selection.selected.index).anchor;
}

std::optional<QVector2D> VevoSettings::selectedAnchorPoint(const QString& controlId) const
{
    if (selectionType(controlId) != AnchorPoint)
    {
        return std::nullopt;
    }
    return currentAnchorPoint(controlId);
}

// Returns the handle as stored, which is empty for a keyframe without one. paintCurve converts it
// with getPreviousControlDisplay before drawing, so the two coordinates need not match.
std::optional<QVector2D> VevoSettings::selectedPreviousControlPoint(const QString& controlId) const
{
    const Impl::CurveEditorData::SelectionItem& selected = d->curveEditors[controlId].selection.selected;
    if (!selected.isValid() || selected.type != PreviousControlPoint)
    {
        return std::nullopt;
    }
    const Curve& c = curve(controlId);
    return c.keyframes.at(checkedIndex(c, selected.index)).previousControl;
}

std::optional<QVector2D> VevoSettings::selectedNextControlPoint(const QString& controlId) const
{
    const Impl::CurveEditorData::SelectionItem& selected = d->curveEditors[controlId].selection.selected;
    if (!selected.isValid() || selected.type != NextControlPoint)
    {
        return std::nullopt;
    }
    const Curve& c = curve(controlId);
    return c.keyframes.at(checkedIndex(c, selected.index)).nextControl;
}

// The caller names the keyframe, but the type of the current selection decides whether its anchor
// or one of its handles moves.
bool VevoSettings::setCurvePoint(const QString& controlId, int index, const QVector2D& point)
{
    Curve& c = d->curve(controlId);
    // A copy, because selectCurve below rewrites the stored selection.
    const Impl::CurveEditorData::SelectionItem selected = d->curveEditors[controlId].selection.selected;
    const std::size_t i = checkedIndex(c, index);
    switch (selected.type)
    {
    case AnchorPoint:
    {
        // checkedIndex has already thrown for an empty curve, so the subtraction cannot wrap.
        const std::size_t last = static_cast<std::size_t>(c.keyframes.size()) - 1;
        // A keyframe other than the selected one takes the point as given, without the pinning of
        // the ends below.
        if (!selected.isValid() || selected.index != index)
        {
            c.setAnchorPoint(i, point);
        }
        else if (i == 0)
        {
            // The first anchor slides only vertically: dragging it to (0.3, 0.6) stores (0, 0.6).
            // The last one is held at x = 1 in the same way, so the ends of the axis stay covered.
            c.setAnchorPoint(0, QVector2D(0.0f, point.y()));
        }
        else if (i == last)
        {
            c.setAnchorPoint(i, QVector2D(1.0f, point.y()));
        }
        else
        {
            // The call returns the keyframe's index after the move, and the selection follows it
            // so that a continued drag keeps hold of the same point.
            const std::size_t moved = c.setAnchorPoint(i, point).first;
            selectCurve(controlId, static_cast<int>(moved), AnchorPoint);
        }
        setEdited(true);
        return true;
    }
    case PreviousControlPoint:
    case NextControlPoint:
    {
        // The curve may refuse a handle position; the settings then do not count as edited and the
        // caller gets false.
        const bool ok =
            selected.type == PreviousControlPoint ? c.setPrevControl(i, point) : c.setNextControl(i, point);
        if (ok)
        {
            setEdited(true);
        }
        return ok;
    }
    default:
        qWarning() << "Unknown select curve point" << static_cast<std::int32_t>(selected.type);
        return false;
    }
}

void VevoSettings::addCurvePoint(const QString& controlId, const QVector2D& point)
{
    d->curve(controlId).addKeyframe(point);
    setEdited(true);
    emit curvePointAdded(controlId, point);
}

// Keyframes behind the removed one move down by one index, so the selection is cleared rather than
// left on a neighbour.
void VevoSettings::removeCurvePoint(const QString& controlId, int index)
{
    Curve& c = d->curve(controlId);
    c.removeKeyframe(checkedIndex(c, index));
    clearSelectCurve(controlId);
    setEdited(true);
}

// The type shapes the segment from this keyframe to the next one, so on the last keyframe it has
// no segment to draw.
void VevoSettings::setInterpolationType(const QString& controlId, int index, Curve::InterpolationType type)
{
    Curve& c = d->curve(controlId);
    c.keyframes[static_cast<qsizetype>(checkedIndex(c, index))].type = type;
    setEdited(true);
}

// Paints in layers, later ones on top: segments, Bézier handles, anchors, then the marker of the
// current point. Positions go through the transform first, so radii and square sizes stay in
// painter units whatever its scale.
void VevoSettings::paintCurve(const QString& controlId, QPainter* painter, const QTransform& transform)
{
    const Curve& c = curve(controlId);
    const Impl::CurveEditorData::SelectionItem selected = d->curveEditors[controlId].selection.selected;
    const QList<Curve::Keyframe>& keyframes = c.keyframes;
    const qsizetype n = keyframes.size();
    const auto map = [&](float x, float y) { return transform.map(QPointF(x, y)); };
    const auto mapped = [&](const QVector2D& p) { return map(p.x(), p.y()); };

    painter->setRenderHint(QPainter::Antialiasing);

    painter->setPen(QPen(QColor(255, 255, 255), 1));
    for (qsizetype i = 0; i + 1 < n; ++i)
    {
        const QVector2D a = keyframes.at(i).anchor;
        const QVector2D b = keyframes.at(i + 1).anchor;
        switch (keyframes.at(i).type)
        {
        case Type::Linear:
            painter->drawLine(mapped(a), mapped(b));
            break;
        case Type::Step:
            // Holds the left value and jumps at the right end: from (0, 0.2) to (1, 0.8) the line
            // runs flat at 0.2 and rises at x = 1. InvertStep jumps at the left end instead.
            painter->drawLine(map(a.x(), a.y()), map(b.x(), a.y()));
            painter->drawLine(map(b.x(), a.y()), map(b.x(), b.y()));
            break;
        case Type::InvertStep:
            painter->drawLine(map(a.x(), a.y()), map(a.x(), b.y()));
            painter->drawLine(map(a.x(), b.y()), map(b.x(), b.y()));
            break;
        case Type::Bezier:
        {
            // Sampled through interpolate, so the drawn line shows the values the curve really
            // yields. Samples lie 1/128 apart in x: a segment from 0 to 0.25 gets 31 of them, then
            // the exact end anchor.
            QPainterPath path(mapped(a));
            for (int k = 1;; ++k)
            {
                const float x = a.x() + static_cast<float>(k) / 128.0f;
                // Written as a negation so that a NaN coordinate also ends the loop.
                if (!(x < b.x()))
                {
                    break;
                }
                path.lineTo(map(x, c.interpolate(x)));
            }
            path.lineTo(mapped(b));
            painter->drawPath(path);
            break;
        }
        default:
            break;
        }
    }

    painter->setPen(QPen(Qt::magenta, 1));
    painter->setBrush(Qt::magenta);
    for (qsizetype j = 0; j < n; ++j)
    {
        const Curve::Keyframe& k = keyframes.at(j);
        const QPointF anchor = mapped(k.anchor);
        // A handle is shown only where its segment is Bézier and the point is stored; the
        // neighbour's anchor is needed to place it.
        if (j > 0 && keyframes.at(j - 1).type == Type::Bezier && k.previousControl)
        {
            const QPointF handle = mapped(k.getPreviousControlDisplay(keyframes.at(j - 1).anchor));
            painter->drawEllipse(handle, 3.0, 3.0);
            painter->drawLine(handle, anchor);
        }
        if (j + 1 < n && k.type == Type::Bezier && k.nextControl)
        {
            const QPointF handle = mapped(k.getNextControlDisplay(keyframes.at(j + 1).anchor));
            painter->drawEllipse(handle, 3.0, 3.0);
            painter->drawLine(handle, anchor);
        }
    }

    const QColor picked(145, 94, 255);
    const QColor idle(196, 196, 196);
    // Compares the index only, so selecting a handle highlights its anchor as well.
    const auto isSelected = [&](qsizetype i) { return selected.isValid() && selected.index == i; };
    // A curve set through the developer data path may hold no keyframe at all.
    for (const qsizetype i : n > 0 ? QList<qsizetype>{0, n - 1} : QList<qsizetype>{})
    {
        // The end anchors are squares and the inner ones circles. With a single keyframe both list
        // entries are 0, and the same square is painted twice in one place.
        const QPointF centre = mapped(keyframes.at(i).anchor);
        const qreal half = isSelected(i) ? 5.0 : 3.5;
        painter->setPen(isSelected(i) ? QPen(QColor(255, 255, 255), 1) : QPen(Qt::NoPen));
        painter->setBrush(isSelected(i) ? picked : idle);
        painter->drawRoundedRect(QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half), 1.0, 1.0);
    }
    for (qsizetype i = 1; i + 1 < n; ++i)
    {
        const QPointF centre = mapped(keyframes.at(i).anchor);
        const qreal radius = isSelected(i) ? 5.0 : 3.5;
        painter->setPen(isSelected(i) ? QPen(QColor(255, 255, 255), 1) : QPen(Qt::NoPen));
        painter->setBrush(isSelected(i) ? picked : idle);
        painter->drawEllipse(centre, radius, radius);
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 255, 0));
    painter->drawEllipse(mapped(currentNormalizedCurvePoint(controlId)), 6.5, 6.5);
}

} // namespace Tavrin::Selvo::Framework
