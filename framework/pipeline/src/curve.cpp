/*
 * Maps an input in 0..1 to an output through a list of keyframes, and lets an editor hit-test,
 * move, add and remove them. Each keyframe owns the section to its right: its type decides how
 * that section runs, and the section is found by halving, so the list has to stay sorted by x, and
 * edits that change an anchor's x sort again. Control points store x as a fraction of their
 * section and y as a plain height; the display functions turn the fraction into a curve position
 * and back. The JSON reader checks the whole text before it replaces the keyframes.
 */
#include "framework/pipeline/curve.hpp"

#include "json_values.hpp"

#include <vantor_math.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

using Vantor::Framework::Ex::invLerp;
using Vantor::Framework::Ex::lerp;
using Type = Curve::InterpolationType;

// Holds v to the range of a and b in either order (std::clamp needs lo <= hi, which a document
// with keyframes out of order does not promise). A NaN comes out as one of the ends.
float clampBetween(float v, float a, float b)
{
    // std::min(hi, v) yields hi when v is NaN, because the comparison is false, so a NaN ends at
    // the upper end.
    const float lo = std::min(a, b);
    const float hi = std::max(a, b);
    return std::max(lo, std::min(hi, v));
}

// Needed ahead of range checks, since a NaN makes comparisons such as x <= 0 false and would slip
// past them.
bool isFinite(const QVector2D& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The straight diagonal from (0, 0) to (1, 1). The outer sides have no control, and the last
// keyframe has type None because no section follows it; isValid() asks for exactly that ending.
QList<Curve::Keyframe> defaultKeyframes()
{
    return {
        {QVector2D(0, 0), std::nullopt, QVector2D(Curve::defaultNextControlX, 0), Type::Linear},
        {QVector2D(1, 1), QVector2D(Curve::defaultPreviousControlX, 1), std::nullopt, Type::None},
    };
}

[[noreturn]] void refuse()
{
    throw std::runtime_error("Failed to deserialize!!");
}

QJsonObject pointObject(const QVector2D& p)
{
    return {{QStringLiteral("x"), Json::writtenNumber(p.x())},
            {QStringLiteral("y"), Json::writtenNumber(p.y())}};
}

// A control of the copied form: the default unless the object gives x (a section fraction) or y.
QVector2D readControl(const QJsonObject& element, const char* key, QVector2D control)
{
    // The control passed in is the default, and each coordinate falls back to it separately. A
    // value that is not an object acts as an empty one. With a default of (d, 0.4), {"x": 1.7}
    // gives (1, 0.4).
    if (!element.contains(QLatin1String(key)))
    {
        return control;
    }
    const QJsonObject object = element.value(QLatin1String(key)).toObject();
    if (object.value(QLatin1String("x")).isDouble())
    {
        // Clamped while still a double, so that a huge number cannot become infinite when narrowed
        // to float.
        control.setX(static_cast<float>(std::clamp(object.value(QLatin1String("x")).toDouble(), 0.0, 1.0)));
    }
    if (object.value(QLatin1String("y")).isDouble())
    {
        control.setY(static_cast<float>(std::clamp(object.value(QLatin1String("y")).toDouble(),
                                                   static_cast<double>(Curve::controlMinY),
                                                   static_cast<double>(Curve::controlMaxY))));
    }
    return control;
}

} // namespace

// Turns the stored section fraction into a curve position: with this anchor at x = 0.2, the next
// at 0.6 and a fraction of 0.25, the result is x = 0.3. The height is returned as stored. A
// missing control gives (0, 0), which is also a possible position, so test nextControl first.
QVector2D Curve::Keyframe::getNextControlDisplay(const QVector2D& nextAnchor) const
{
    if (!nextControl)
    {
        return {};
    }
    return {lerp(anchor.x(), nextAnchor.x(), nextControl->x()), nextControl->y()};
}

// Here the fraction runs from the previous anchor towards this one, so 0 lies at the neighbour and
// 1 at this keyframe.
QVector2D Curve::Keyframe::getPreviousControlDisplay(const QVector2D& previousAnchor) const
{
    if (!previousControl)
    {
        return {};
    }
    return {lerp(previousAnchor.x(), anchor.x(), previousControl->x()), previousControl->y()};
}

// The inverse of getNextControlDisplay(): between anchors at 0.2 and 0.6, x = 0.3 is stored as
// 0.25. Nothing is clamped here, as setNextControl() does that first, and a keyframe without this
// control does not gain one.
void Curve::Keyframe::setNextControlDisplay(const QVector2D& position, const QVector2D& nextAnchor)
{
    if (nextControl)
    {
        *nextControl = {invLerp(anchor.x(), nextAnchor.x(), position.x()), position.y()};
    }
}

void Curve::Keyframe::setPreviousControlDisplay(const QVector2D& position, const QVector2D& previousAnchor)
{
    if (previousControl)
    {
        *previousControl = {invLerp(previousAnchor.x(), anchor.x(), position.x()), position.y()};
    }
}

float Curve::Keyframe::distance(const QVector2D& p) const
{
    return (p - anchor).length();
}

// The comparison is strict: a point exactly at the radius misses, and a radius of 0 hits nothing.
bool Curve::Keyframe::isHit(const QVector2D& p, float radius) const
{
    return distance(p) < radius;
}

float Curve::Keyframe::distanceToNextControl(const QVector2D& p, const QVector2D& nextAnchor) const
{
    if (!nextControl)
    {
        // The largest float keeps a missing control from winning a search for the nearest one.
        return std::numeric_limits<float>::max();
    }
    return (p - getNextControlDisplay(nextAnchor)).length();
}

bool Curve::Keyframe::isHitNextControl(const QVector2D& p, const QVector2D& nextAnchor, float radius) const
{
    // Asked apart from the distance: an infinite radius would reach even the largest float.
    return nextControl && distanceToNextControl(p, nextAnchor) < radius;
}

float Curve::Keyframe::distanceToPreviousControl(const QVector2D& p, const QVector2D& previousAnchor) const
{
    if (!previousControl)
    {
        return std::numeric_limits<float>::max();
    }
    return (p - getPreviousControlDisplay(previousAnchor)).length();
}

bool Curve::Keyframe::isHitPreviousControl(const QVector2D& p, const QVector2D& previousAnchor,
                                           float radius) const
{
    // Presence is tested first for the same reason as in isHitNextControl().
    return previousControl && distanceToPreviousControl(p, previousAnchor) < radius;
}

Curve::Curve() : keyframes(defaultKeyframes()) {}

void Curve::reset()
{
    keyframes = defaultKeyframes();
}

// Finds the section holding x and evaluates it by the type of its left keyframe. A result that is
// not finite becomes 0. Left of the first anchor, or without keyframes, the input itself is
// returned; a NaN input matches no anchor, ends at the last keyframe and gives that one's height.
float Curve::interpolate(float x) const
{
    const auto finite = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    if (keyframes.isEmpty())
    {
        return finite(x);
    }
    // An exact hit returns the anchor's own height before a section type is considered. For
    // InvertStep this matters: at its anchor the curve still has the old height and jumps only
    // just to the right of it.
    for (const Keyframe& k : keyframes)
    {
        if (k.anchor.x() == x)
        {
            return finite(k.anchor.y());
        }
    }
    const int i = findSectionIndex(x);
    if (i < 0)
    {
        return finite(x);
    }
    const Keyframe& a = keyframes.at(i);
    if (i + 1 >= keyframes.size())
    {
        // A curve need not end at x = 1 to be valid: past its last anchor it stays there.
        return finite(a.anchor.y());
    }
    const Keyframe& b = keyframes.at(i + 1);
    switch (a.type)
    {
    case Type::Linear:
    {
        const float width = b.anchor.x() - a.anchor.x();
        if (width == 0.0f)
        {
            // Two anchors at one x, as only an unsorted document can hold.
            return finite(a.anchor.y());
        }
        // From (0.2, 0.4) to (0.6, 0.8), x = 0.3 lies 0.1 / 0.4 = 0.25 into the section and gives
        // 0.5.
        return finite(lerp(a.anchor.y(), b.anchor.y(), (x - a.anchor.x()) / width));
    }
    // Holds the left height for the whole section; the jump comes when x reaches the next anchor.
    case Type::Step:
        return finite(a.anchor.y());
    case Type::InvertStep:
        return finite(b.anchor.y());
    case Type::Bezier:
    {
        // The curve is parametric, so x cannot be put in directly: first the t belonging to x is
        // sought from the x coordinates, then y is computed at that t. The two helpers take their
        // arguments in different orders: getBezierT() wants the controls between the anchors,
        // bezier() wants both anchors first.
        const QVector2D c1 = a.getNextControlDisplay(b.anchor);
        const QVector2D c2 = b.getPreviousControlDisplay(a.anchor);
        const float t = Vantor::Framework::Ex::getBezierT(a.anchor.x(), c1.x(), c2.x(), b.anchor.x(), x);
        const float y = Vantor::Framework::Ex::bezier(a.anchor.y(), b.anchor.y(), c1.y(), c2.y(), t);
        // Control heights have limits of their own, so the output is held to 0..1 here. finite()
        // has to come first, because std::clamp passes a NaN through.
        return std::clamp(finite(y), 0.0f, 1.0f);
    }
    default:
        return 0.0f;
    }
}

// Index of the last keyframe at or left of x, or -1 when x lies before the first. With anchors at
// 0, 0.5 and 1, both 0.5 and 0.7 give 1, and 1.0 gives 2. Requires keyframes sorted by x.
int Curve::findSectionIndex(float x) const
{
    // The first keyframe whose anchor lies right of x, by halving; a NaN input ends at the last.
    qsizetype lo = 0;
    qsizetype hi = keyframes.size();
    while (lo < hi)
    {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (keyframes.at(mid).anchor.x() > x)
        {
            hi = mid;
        }
        else
        {
            lo = mid + 1;
        }
    }
    return static_cast<int>(lo) - 1;
}

// Compares exactly, without tolerance, and looks at the whole list, so it does not depend on the
// order.
bool Curve::containsX(float x) const
{
    return std::any_of(keyframes.cbegin(), keyframes.cend(),
                       [x](const Keyframe& k) { return k.anchor.x() == x; });
}

// Tells whether moving the input between the two values passes a jump of the curve, so that a
// caller can skip blending across it. The direction of the move does not matter. If either value
// is NaN, no jump is reported.
bool Curve::containsStep(float from, float to, bool circular) const
{
    if (keyframes.isEmpty())
    {
        return false;
    }
    const float lo = std::min(from, to);
    const float hi = std::max(from, to);
    // On a circular input, a distance above one half means the short way leads over the ends: 0.9
    // to 0.1 passes 1 and 0, not 0.5.
    const bool wrapped = circular && hi - lo > 0.5f;
    // Going over the ends is itself a jump when the curve starts and ends at different heights.
    if (wrapped && keyframes.first().anchor.y() != keyframes.last().anchor.y())
    {
        return true;
    }
    for (qsizetype i = 0; i < keyframes.size(); ++i)
    {
        const Keyframe& k = keyframes.at(i);
        bool crossed = false;
        if (k.type == Type::Step && i + 1 < keyframes.size())
        {
            const float jump = keyframes.at(i + 1).anchor.x();
            // The bounds mirror interpolate(): a Step already has the new height at the next
            // anchor, so arriving there counts and leaving from there does not. For InvertStep
            // below it is the reverse, as its own anchor still has the old height.
            crossed = lo < jump && jump <= hi;
        }
        else if (k.type == Type::InvertStep)
        {
            crossed = lo <= k.anchor.x() && k.anchor.x() < hi;
        }
        else
        {
            continue;
        }
        // A wrapped move covers what lies outside lo..hi, so there a jump counts when it is not
        // between them. From 0.9 to 0.1, a jump at 0.95 is passed and one at 0.5 is not.
        if (crossed != wrapped)
        {
            return true;
        }
    }
    return false;
}

// Accepts only anchors strictly between x = 0 and x = 1 at an unused x; otherwise returns false
// and changes nothing. The neighbours' controls need no update, since their x fractions adapt to
// the shortened sections.
bool Curve::addKeyframe(const QVector2D& anchor)
{
    if (!isFinite(anchor) || containsX(anchor.x()) || anchor.x() <= 0.0f || anchor.x() >= 1.0f ||
        anchor.y() < 0.0f || anchor.y() > 1.0f)
    {
        return false;
    }
    keyframes.append({anchor, QVector2D(defaultPreviousControlX, anchor.y()),
                      QVector2D(defaultNextControlX, anchor.y()), Type::Linear});
    sortByX();
    return true;
}

// The end keyframes cannot be removed, and they are tested before the range, so index 0 gives
// std::logic_error even on an empty list. Nothing is changed when it throws.
void Curve::removeKeyframe(std::size_t index)
{
    if (index == 0)
    {
        throw std::logic_error("Failed to remove first point");
    }
    if (index + 1 == static_cast<std::size_t>(keyframes.size()))
    {
        throw std::logic_error("Failed to remove last point");
    }
    if (index >= static_cast<std::size_t>(keyframes.size()))
    {
        throw std::out_of_range("Failed to remove point! Out of range!");
    }
    keyframes.removeAt(static_cast<qsizetype>(index));
}

// Moves an anchor and returns its index after sorting along with the position it really took.
// Callers must go on with that index, as the keyframe may have passed a neighbour.
std::pair<std::size_t, QVector2D> Curve::setAnchorPoint(std::size_t index, const QVector2D& anchor)
{
    if (index >= static_cast<std::size_t>(keyframes.size()))
    {
        throw std::out_of_range("Failed to set anchor point! Out of range!");
    }
    Keyframe& moved = keyframes[static_cast<qsizetype>(index)];
    const QVector2D old = moved.anchor;
    // A coordinate that is not a number keeps its old value, so that sorting stays defined.
    QVector2D p(std::isnan(anchor.x()) ? old.x() : std::clamp(anchor.x(), 0.0f, 1.0f),
                std::isnan(anchor.y()) ? old.y() : std::clamp(anchor.y(), 0.0f, 1.0f));
    // For an anchor at exactly p.x(), findSectionIndex() returns that anchor's index, so a
    // different index means another keyframe already sits there. Then only the height changes,
    // which keeps the x values distinct.
    if (containsX(p.x()) && findSectionIndex(p.x()) != static_cast<int>(index))
    {
        p.setX(old.x());
    }
    moved.anchor = p;
    sortByX();

    const auto found =
        std::find_if(keyframes.cbegin(), keyframes.cend(), [&](const Keyframe& k) { return k.anchor == p; });
    const std::size_t now = static_cast<std::size_t>(found - keyframes.cbegin());
    // Both controls shift by the height the anchor really moved: from 0.4 to 0.6, a control at 0.5
    // goes to 0.7, within the control limits. Their x is computed from the new neighbours, so the
    // section fraction is kept.
    const float dy = p.y() - old.y();
    const Keyframe& k = keyframes.at(static_cast<qsizetype>(now));
    if (now > 0 && k.previousControl)
    {
        const QVector2D d = k.getPreviousControlDisplay(keyframes.at(static_cast<qsizetype>(now) - 1).anchor);
        setPrevControl(now, QVector2D(d.x(), d.y() + dy));
    }
    if (now + 1 < static_cast<std::size_t>(keyframes.size()) &&
        keyframes.at(static_cast<qsizetype>(now)).nextControl)
    {
        const QVector2D d = keyframes.at(static_cast<qsizetype>(now))
                                .getNextControlDisplay(keyframes.at(static_cast<qsizetype>(now) + 1).anchor);
        setNextControl(now, QVector2D(d.x(), d.y() + dy));
    }
    return {now, p};
}

// Takes a curve position, not a fraction. Holding x between the two anchors keeps the stored
// fraction within the section. The first keyframe has no section to its left and gives false; an
// index out of range throws.
bool Curve::setPrevControl(std::size_t index, const QVector2D& position)
{
    if (index >= static_cast<std::size_t>(keyframes.size()))
    {
        throw std::out_of_range("Failed to set previous control! Out of range!");
    }
    if (index == 0)
    {
        return false;
    }
    const QVector2D previous = keyframes.at(static_cast<qsizetype>(index) - 1).anchor;
    Keyframe& k = keyframes[static_cast<qsizetype>(index)];
    const QVector2D clamped(clampBetween(position.x(), previous.x(), k.anchor.x()),
                            clampBetween(position.y(), controlMinY, controlMaxY));
    k.setPreviousControlDisplay(clamped, previous);
    return true;
}

// The mirror of setPrevControl(): the last keyframe has no section to its right and gives false.
bool Curve::setNextControl(std::size_t index, const QVector2D& position)
{
    if (index >= static_cast<std::size_t>(keyframes.size()))
    {
        throw std::out_of_range("Failed to set next control! Out of range!");
    }
    if (index + 1 == static_cast<std::size_t>(keyframes.size()))
    {
        return false;
    }
    const QVector2D next = keyframes.at(static_cast<qsizetype>(index) + 1).anchor;
    Keyframe& k = keyframes[static_cast<qsizetype>(index)];
    const QVector2D clamped(clampBetween(position.x(), k.anchor.x(), next.x()),
                            clampBetween(position.y(), controlMinY, controlMaxY));
    k.setNextControlDisplay(clamped, next);
    return true;
}

QList<QVector2D> Curve::anchorPoints() const
{
    QList<QVector2D> points;
    points.reserve(keyframes.size());
    for (const Keyframe& k : keyframes)
    {
        points.append(k.anchor);
    }
    return points;
}

// Type None has to mark the last keyframe and no other. A single keyframe fails too, because it is
// first and last at once and its anchor equals itself.
bool Curve::isValid() const
{
    if (keyframes.isEmpty() || keyframes.last().type != Type::None ||
        keyframes.first().anchor == keyframes.last().anchor)
    {
        return false;
    }
    for (qsizetype i = 0; i < keyframes.size(); ++i)
    {
        const Keyframe& k = keyframes.at(i);
        // A range read from a document beyond the float range leaves coordinates that are no
        // numbers: such a curve cannot be drawn or evaluated.
        if ((i + 1 < keyframes.size() && k.type == Type::None) || !isFinite(k.anchor) ||
            (k.previousControl && !isFinite(*k.previousControl)) ||
            (k.nextControl && !isFinite(*k.nextControl)))
        {
            return false;
        }
    }
    return true;
}

QByteArray Curve::internalSerialize() const
{
    QJsonArray array;
    for (const Keyframe& k : keyframes)
    {
        // The type is stored as the number of the enumerator, so renumbering InterpolationType
        // would change the meaning of stored curves.
        QJsonObject object{{QStringLiteral("type"), static_cast<int>(k.type)},
                           {QStringLiteral("point"), pointObject(k.anchor)}};
        if (k.previousControl)
        {
            object.insert(QStringLiteral("previousControl"), pointObject(*k.previousControl));
        }
        if (k.nextControl)
        {
            object.insert(QStringLiteral("nextControl"), pointObject(*k.nextControl));
        }
        array.append(object);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("keyframes"), array}}).toJson(QJsonDocument::Compact);
}

// Works in two passes: the first checks the points, the second builds a separate list. The member
// is replaced at the very end, so a refused text leaves the curve as it was.
void Curve::internalDeserialize(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
    {
        refuse();
    }
    const QJsonValue list = document.object().value(QLatin1String("keyframes"));
    if (!list.isArray() || list.toArray().size() < 2)
    {
        refuse();
    }
    const QJsonArray elements = list.toArray();
    // Lies below the permitted range, so that a first x of 0 passes the test for strictly
    // increasing x.
    double previousX = -1.0;
    for (const QJsonValue& element : elements)
    {
        const QJsonObject object = element.toObject();
        const QJsonValue point = object.value(QLatin1String("point"));
        if (!object.contains(QLatin1String("type")) || !point.isObject())
        {
            refuse();
        }
        const QJsonValue x = point.toObject().value(QLatin1String("x"));
        const QJsonValue y = point.toObject().value(QLatin1String("y"));
        if (!x.isDouble() || !y.isDouble() || !(x.toDouble() >= 0.0 && x.toDouble() <= 1.0) ||
            !(y.toDouble() >= 0.0 && y.toDouble() <= 1.0) || !(x.toDouble() > previousX))
        {
            refuse();
        }
        previousX = x.toDouble();
    }
    const auto pointX = [](const QJsonValue& element) {
        return element.toObject()
            .value(QLatin1String("point"))
            .toObject()
            .value(QLatin1String("x"))
            .toDouble();
    };
    // With x strictly increasing, fixing both ends makes the curve cover the whole input range.
    if (pointX(elements.first()) != 0.0 || pointX(elements.last()) != 1.0)
    {
        refuse();
    }

    QList<Keyframe> read;
    read.reserve(elements.size());
    for (qsizetype i = 0; i < elements.size(); ++i)
    {
        const QJsonObject object = elements.at(i).toObject();
        const QJsonObject point = object.value(QLatin1String("point")).toObject();
        Keyframe k;
        k.anchor = QVector2D(static_cast<float>(point.value(QLatin1String("x")).toDouble()),
                             static_cast<float>(point.value(QLatin1String("y")).toDouble()));
        k.type = static_cast<Type>(Json::wholeNumber(object.value(QLatin1String("type"))));
        // Controls without x sit at the section fractions of a fresh keyframe, as x is a fraction.
        if (i > 0)
        {
            k.previousControl =
                readControl(object, "previousControl", {defaultPreviousControlX, k.anchor.y()});
        }
        if (i + 1 < elements.size())
        {
            k.nextControl = readControl(object, "nextControl", {defaultNextControlX, k.anchor.y()});
        }
        read.append(k);
    }
    keyframes = std::move(read);
}

// Restores the order that findSectionIndex() relies on. Keyframes at equal x keep their relative
// order.
void Curve::sortByX()
{
    // NaN anchors (only a broken document holds them) go last, so that the order stays strict.
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe& a, const Keyframe& b)
                     {
                         // Both values are x coordinates; y belongs to the second keyframe.
                         const float x = a.anchor.x();
                         const float y = b.anchor.x();
                         return x < y || (!std::isnan(x) && std::isnan(y));
                     });
}

} // namespace Tavrin::Selvo::Framework
