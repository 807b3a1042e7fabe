/*
 * Edits the response curve of one ControlParameter on behalf of a QML window. Pointer positions go
 * back through the painter's transform into curve coordinates, where both axes are normalized and
 * y spans the parameter's min to max; the parameter holds the points, and signals then tell the
 * window what to read again. Undo works on whole curves serialized to text. Adding, removing and
 * moving a point leave the history alone, so pushState has to follow for the edit to become an
 * undo step, while mode changes, pasting and resetting record themselves. Without a parameter or
 * painter, edits are refused and most reads give neutral values.
 */
#include "qml/curve/curve_editor.hpp"

#include "develop/dialogs.hpp"
#include "qml/curve/curve_painter.hpp"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

using Type = ControlParameter::CurveInterpolationType;

// Moved points snap to the lines of the eighths grid and to the default value's level.
constexpr float snapTolerance = 0.02f;
// Eight divisions give nine lines, 0, 0.125 and so on up to 1. They lie much further apart than
// twice the snap tolerance, so a coordinate can be near one line at most.
constexpr int gridDivisions = 8;
// Counts the current state too, so a full history allows 99 undo steps.
constexpr int historyLimit = 100;

// The document throws for a row without a curve or an index it no longer has; a property read
// from QML answers the neutral value then.
template <typename T, typename Read> T guarded(T fallback, Read read)
{
    // Catches exceptions only; a null parameter has to be ruled out before the lambda runs.
    try
    {
        return read();
    }
    catch (const std::exception&)
    {
        return fallback;
    }
}

void showError(const QString& text)
{
    QtEx::showWarningBox(QStringLiteral("Error"), text);
}

} // namespace

// An editor stands for an index, not for a certain point: after an insertion or removal it speaks
// for whichever point then has that index.
CurvePointEditor::CurvePointEditor(ControlParameter* parameter, int index, QObject* parent)
    : QObject(parent), m_parameter(parameter), m_index(index)
{
}

// False also when the parameter is gone or refuses the index, so all four modes can read false at
// once.
bool CurvePointEditor::hasType(Type type) const
{
    return m_parameter != nullptr &&
           guarded(false, [&] { return m_parameter->curveInterpolationType(m_index) == type; });
}

void CurvePointEditor::setType(Type type)
{
    if (m_parameter == nullptr)
        return;
    try
    {
        m_parameter->setCurveInterpolationType(m_index, type);
    }
    catch (const std::exception& error)
    {
        qWarning().noquote() << "Failed to set the curve point's interpolation type!!" << error.what();
    }
}

bool CurvePointEditor::linearMode() const
{
    return hasType(Type::Linear);
}

bool CurvePointEditor::stepMode() const
{
    return hasType(Type::Step);
}

bool CurvePointEditor::invertStepMode() const
{
    return hasType(Type::InvertStep);
}

bool CurvePointEditor::bezierMode() const
{
    return hasType(Type::Bezier);
}

// The flag is not read, here and in the three setters below: a type is replaced by choosing
// another one, so writing false stores this type as well.
void CurvePointEditor::setLinearMode(bool)
{
    setType(Type::Linear);
}

void CurvePointEditor::setStepMode(bool)
{
    setType(Type::Step);
}

void CurvePointEditor::setInvertStepMode(bool)
{
    setType(Type::InvertStep);
}

void CurvePointEditor::setBezierMode(bool)
{
    setType(Type::Bezier);
}

CurveEditor::CurveEditor(ControlParameter* parameter, CurvePainter* painter, QObject* parent)
    : QObject(parent), m_parameter(parameter), m_painter(painter)
{
    // Puts the starting curve into the history as its first entry, the floor that undo cannot go
    // below.
    resetInitialCurve();
}

bool CurveEditor::ready() const
{
    return m_parameter != nullptr && m_painter != nullptr;
}

bool CurveEditor::hasTrackingConnection() const
{
    return guarded(false, [&] { return m_parameter->hasConnection() && !m_parameter->isAutoType(); });
}

bool CurveEditor::isPointSelected() const
{
    return ready() && guarded(false, [&] { return m_parameter->isCurveSelected(); });
}

// -1 stands for no selection, for a missing parameter or painter, and for a parameter that throws.
int CurveEditor::selectedIndex() const
{
    if (!ready())
        return -1;
    return guarded(-1, [&] { return m_parameter->curveSelectedIndex().value_or(-1); });
}

bool CurveEditor::movable() const
{
    if (!ready() || !hasTrackingConnection())
        return false;
    const int index = selectedIndex();
    const int last = guarded(-1, [&] { return m_parameter->endCurvePointIndex(); });
    // The two end points are excluded: with an end index of 4, points 1 to 3 are movable. A failed
    // read gives -1 as the end, which makes the result false.
    return index > 0 && index < last;
}

bool CurveEditor::pointSelected() const
{
    // The order matters: without a parameter selectedIndex() is -1, which stops the test before
    // hasTrackingConnection() dereferences it.
    return selectedIndex() != -1 && hasTrackingConnection() && isPointSelected();
}

bool CurveEditor::snapEnabled() const
{
    return m_painter != nullptr && m_painter->snapEnabled();
}

void CurveEditor::setSnapEnabled(bool enabled)
{
    if (m_painter != nullptr)
        m_painter->setSnapEnabled(enabled);
    emit snapEnabledChanged(enabled);
}

bool CurveEditor::showDefault() const
{
    return m_painter != nullptr && m_painter->showDefault();
}

void CurveEditor::setShowDefault(bool show)
{
    if (m_painter != nullptr)
        m_painter->setShowDefault(show);
    emit showDefaultChanged(showDefault());
}

float CurveEditor::normalizedSelectedX() const
{
    if (!isPointSelected())
        return 0.0f;
    return guarded(0.0f, [&] { return m_parameter->curveSelectedAnchorPoint().value_or(QVector2D()).x(); });
}

float CurveEditor::normalizedSelectedY() const
{
    if (!isPointSelected())
        return 0.0f;
    return guarded(0.0f, [&] { return m_parameter->curveSelectedAnchorPoint().value_or(QVector2D()).y(); });
}

void CurveEditor::setNormalizedSelectedX(float x)
{
    if (!isPointSelected())
        return;
    // Goes to window coordinates because move() expects them and maps them back. A typed value
    // therefore passes through snapping too: with it on, 0.26 ends up at 0.25.
    const QPointF target = mapToQml(x, normalizedSelectedY());
    move(float(target.x()), float(target.y()), selectedIndex());
}

void CurveEditor::setNormalizedSelectedY(float y)
{
    if (!isPointSelected())
        return;
    const QPointF target = mapToQml(normalizedSelectedX(), y);
    move(float(target.x()), float(target.y()), selectedIndex());
}

float CurveEditor::selectedX() const
{
    return 100.0f * normalizedSelectedX();
}

void CurveEditor::setSelectedX(float x)
{
    setNormalizedSelectedX(x / 100.0f);
}

float CurveEditor::selectedY() const
{
    if (!ready())
        return 0.0f;
    const float min = m_parameter->min();
    // Scales the normalized height to the parameter's range: with min -30 and max 30, a height of
    // 0.75 reads 15.
    return (m_parameter->max() - min) * normalizedSelectedY() + min;
}

void CurveEditor::setSelectedY(float y)
{
    if (!ready())
        return;
    const float min = m_parameter->min();
    const float max = m_parameter->max();
    // An empty range has no normalized height, and the division below would be by zero.
    if (max == min)
        return;
    setNormalizedSelectedY((y - min) / (max - min));
}

// True when the mode buttons address the curve as a whole, with no point selected. ready() has to
// come first, since the later calls dereference the parameter.
bool CurveEditor::isWholeCurve() const
{
    return ready() && selectedIndex() == -1 && hasTrackingConnection() && segmentCount() > 0;
}

// The index of the end point equals the number of segments: five points, 0 to 4, enclose four.
int CurveEditor::segmentCount() const
{
    return guarded(0, [&] { return m_parameter->hasCurve() ? m_parameter->endCurvePointIndex() : 0; });
}

// Takes the getter of one mode as a member pointer, so that the four modes share this logic. A
// selected point answers for itself; otherwise the whole curve has a mode only if each point
// except the last has it, so a mixed curve shows none.
bool CurveEditor::hasMode(bool (CurvePointEditor::*read)() const) const
{
    if (isPointSelected())
        return (currentCurvePoint()->*read)();
    if (!isWholeCurve())
        return false;
    for (int i = 0, count = segmentCount(); i < count; ++i)
    {
        if (!(curvePoint(i)->*read)())
            return false;
    }
    return true;
}

void CurveEditor::setMode(bool (CurvePointEditor::*read)() const, void (CurvePointEditor::*write)(bool),
                          bool on)
{
    const bool point = isPointSelected();
    // Leaving when nothing would change keeps a binding that writes its own value back from adding
    // history entries.
    if ((!point && !isWholeCurve()) || hasMode(read) == on)
        return;
    if (point)
    {
        (currentCurvePoint()->*write)(on);
    }
    else
    {
        for (int i = 0, count = segmentCount(); i < count; ++i)
            (curvePoint(i)->*write)(on);
    }
    repaint();
    // Once after the loop, so that a change to the whole curve is undone in one step.
    pushState();
    emitModeSignals();
}

bool CurveEditor::linearMode() const
{
    return hasMode(&CurvePointEditor::linearMode);
}

void CurveEditor::setLinearMode(bool on)
{
    setMode(&CurvePointEditor::linearMode, &CurvePointEditor::setLinearMode, on);
}

bool CurveEditor::stepMode() const
{
    return hasMode(&CurvePointEditor::stepMode);
}

void CurveEditor::setStepMode(bool on)
{
    setMode(&CurvePointEditor::stepMode, &CurvePointEditor::setStepMode, on);
}

bool CurveEditor::invertStepMode() const
{
    return hasMode(&CurvePointEditor::invertStepMode);
}

void CurveEditor::setInvertStepMode(bool on)
{
    setMode(&CurvePointEditor::invertStepMode, &CurvePointEditor::setInvertStepMode, on);
}

bool CurveEditor::bezierMode() const
{
    return hasMode(&CurvePointEditor::bezierMode);
}

void CurveEditor::setBezierMode(bool on)
{
    setMode(&CurvePointEditor::bezierMode, &CurvePointEditor::setBezierMode, on);
}

bool CurveEditor::add(float x, float y)
{
    if (!ready())
        return false;
    try
    {
        const QPointF p = mapToLocal(x, y);
        m_parameter->addCurvePoint(QVector2D(p));
    }
    catch (const std::exception& error)
    {
        qWarning().noquote() << error.what();
        showError(tr("[E300] Failed to add."));
        return false;
    }
    // The modes are announced along with the selection because they are read from the selected
    // point or, without one, from the whole curve.
    emitSelectSignals();
    emitModeSignals();
    return true;
}

bool CurveEditor::remove()
{
    if (!ready())
        return false;
    try
    {
        const std::optional<int> index = m_parameter->curveSelectedIndex();
        // Thrown to share the handler below, so a missing selection gets the same message box. A
        // removal the parameter declines with false ends quietly, without box or signals.
        if (!index)
            throw std::runtime_error("No curve point is selected!!");
        if (!m_parameter->removeCurvePoint(*index))
            return false;
    }
    catch (const std::exception& error)
    {
        qWarning().noquote() << error.what();
        showError(tr("[E300] Failed to remove."));
        return false;
    }
    emitSelectSignals();
    emitModeSignals();
    return true;
}

// Moves the point at the index to a window position, which need not be the selected point. Nothing
// is recorded here, so a drag made of many calls can become a single undo step.
bool CurveEditor::move(float x, float y, int index)
{
    if (!ready())
        return false;
    const QPointF local = mapToLocal(x, y);
    float px = float(local.x());
    float py = float(local.y());
    try
    {
        if (snapEnabled())
        {
            const float min = m_parameter->min();
            const float max = m_parameter->max();
            if (max == min)
                return false;
            // Every distance is taken from where the pointer is; the default level wins a tie.
            const float level = (m_parameter->defaultValue() - min) / (max - min);
            const float fromDefault = std::fabs(py - level);
            float snappedX = px;
            float snappedY = fromDefault < snapTolerance ? level : py;
            for (int i = 0; i <= gridDivisions; ++i)
            {
                const float line = float(i) / float(gridDivisions);
                if (std::fabs(px - line) < snapTolerance)
                    snappedX = line;
                // A grid line wins over the default level only when it is strictly nearer. With
                // the level at 0.24, a height of 0.243 goes to 0.24, being 0.003 from it and 0.007
                // from the line at 0.25, while 0.247 goes to 0.25.
                if (std::fabs(py - line) < snapTolerance && fromDefault > std::fabs(py - line))
                    snappedY = line;
            }
            px = snappedX;
            py = snappedY;
        }
        m_parameter->setCurvePoint(index, QVector2D(px, py));
    }
    catch (const std::exception& error)
    {
        // The connection can go while a point is held (a reconnect, a loaded document).
        qWarning().noquote() << "Invalid Curve Move!!" << error.what();
        return false;
    }
    // The announced coordinates are those of the selected point, so moving another one changes
    // none of them.
    if (selectedIndex() == index)
        emitSelectSignals();
    return true;
}

bool CurveEditor::trySelect(float x, float y)
{
    if (!ready())
        return false;
    try
    {
        if (!m_parameter->trySelectCurve(QVector2D(mapToLocal(x, y))))
            return false;
    }
    catch (const std::exception& error)
    {
        qWarning().noquote() << "Invalid Curve Select!!" << error.what();
        return false;
    }
    emitSelectSignals();
    emitModeSignals();
    return true;
}

// Unlike trySelect, emits no signals; the answer is the return value alone.
bool CurveEditor::tryPreSelect(float x, float y)
{
    if (!ready())
        return false;
    try
    {
        return m_parameter->tryPreSelectCurve(QVector2D(mapToLocal(x, y)));
    }
    catch (const std::exception& error)
    {
        qWarning() << "Invalid Curve Select!!";
        qDebug().noquote() << error.what();
        return false;
    }
}

void CurveEditor::repaint()
{
    if (m_painter != nullptr)
        m_painter->update();
}

bool CurveEditor::copyCurveJson()
{
    if (!ready())
        return false;
    QGuiApplication::clipboard()->setText(m_parameter->serializeCurve(), QClipboard::Clipboard);
    return true;
}

bool CurveEditor::pasteCurveJson()
{
    if (!ready())
        return false;
    restore(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    // Recorded after the restore, so that the entry holds the pasted curve and undo leads back to
    // the one before.
    pushState();
    emitSelectSignals();
    emitModeSignals();
    return true;
}

// Loads a serialized curve without touching the history, which lets undo and redo step through it
// without adding entries.
void CurveEditor::restore(const QString& state)
{
    // The document refuses text that is not a curve with a warning of its own.
    try
    {
        m_parameter->deserializeCurve(state);
    }
    catch (const std::exception& error)
    {
        qWarning().noquote() << error.what();
    }
}

// Appends the current curve as the newest state. The position counts the states up to and
// including the current one, so the current state is at position - 1.
void CurveEditor::pushState()
{
    if (m_parameter == nullptr)
        return;
    // A new edit after an undo drops the states that redo could have reached: with five states and
    // position 3, the last two go and the new one becomes the fourth.
    if (m_history.size() != m_historyPosition)
        m_history.resize(m_historyPosition);
    m_history.append(guarded(
        QString(), [&] { return m_parameter->hasCurve() ? m_parameter->serializeCurve() : QString(); }));
    ++m_historyPosition;
    // The 101st state pushes out the oldest; the position steps back with it, so that it still
    // points at the newest.
    if (m_historyPosition > historyLimit)
    {
        m_history.removeFirst();
        --m_historyPosition;
    }
}

void CurveEditor::undo()
{
    // Position 1 is the oldest state kept, with nothing before it. From position 3, undo moves to
    // 2 and restores the entry at index 1.
    if (!ready() || m_historyPosition <= 1)
        return;
    --m_historyPosition;
    restore(m_history.at(m_historyPosition - 1));
    emitSelectSignals();
    emitModeSignals();
}

void CurveEditor::redo()
{
    if (!ready() || m_historyPosition >= m_history.size())
        return;
    ++m_historyPosition;
    restore(m_history.at(m_historyPosition - 1));
    emitSelectSignals();
    emitModeSignals();
}

// Makes the present curve the one resetCurve returns to. A parameter without a curve leaves the
// earlier one in place, but a history entry is added either way.
void CurveEditor::resetInitialCurve()
{
    if (m_parameter == nullptr)
        return;
    if (guarded(false, [&] { return m_parameter->hasCurve(); }))
        m_initialCurve = m_parameter->serializeCurve();
    pushState();
}

void CurveEditor::resetCurve()
{
    if (!ready() || m_initialCurve.isEmpty())
        return;
    restore(m_initialCurve);
    // The reset is a new entry rather than a jump back through the history, so it can be undone.
    pushState();
    emitSelectSignals();
    emitModeSignals();
}

QPointF CurveEditor::mapToLocal(float x, float y) const
{
    return mapToLocal(QPointF(x, y));
}

QPointF CurveEditor::mapToLocal(const QPointF& point) const
{
    // The inverse of the transform that mapToQml applies; both must use the same one for the
    // setters' round trip to hold. Without a painter the result is the origin, so callers check
    // ready() first.
    return m_painter != nullptr ? m_painter->transform().inverted().map(point) : QPointF();
}

QPointF CurveEditor::mapToQml(float x, float y) const
{
    return mapToQml(QPointF(x, y));
}

QPointF CurveEditor::mapToQml(const QPointF& point) const
{
    return m_painter != nullptr ? m_painter->transform().map(point) : QPointF();
}

// Finds the child editor for the index or creates it, so repeated reads get the same object. An
// index of -1 yields an editor as well, one that stands for no point.
CurvePointEditor* CurveEditor::curvePoint(int index) const
{
    const QList<CurvePointEditor*> editors =
        findChildren<CurvePointEditor*>(QString(), Qt::FindDirectChildrenOnly);
    for (CurvePointEditor* editor : editors)
    {
        if (editor->index() == index)
            return editor;
    }
    // Made on demand from reads too; the editors belong to this object either way.
    return new CurvePointEditor(m_parameter, index, const_cast<CurveEditor*>(this));
}

CurvePointEditor* CurveEditor::firstCurvePoint() const
{
    return curvePoint(0);
}

CurvePointEditor* CurveEditor::currentCurvePoint() const
{
    return curvePoint(selectedIndex());
}

CurvePointEditor* CurveEditor::endCurvePoint() const
{
    return curvePoint(m_parameter != nullptr ? guarded(-1, [&] { return m_parameter->endCurvePointIndex(); })
                                             : -1);
}

CurvePointEditor* CurveEditor::candidateCurvePoint() const
{
    return curvePoint(m_parameter != nullptr ? m_parameter->candidateCurvePointIndex() : -1);
}

void CurveEditor::emitSelectSignals()
{
    emit selectedIndexChanged(selectedIndex());
    emit movableChanged(movable());
    emit pointSelectedChanged(pointSelected());
    // Without a selected point there are no coordinates to announce; the three signals above are
    // still sent, so that the window notices the selection ending.
    if (!isPointSelected())
        return;
    emit selectedXChanged(selectedX());
    emit selectedYChanged(selectedY());
    emit normalizedSelectedXChanged(normalizedSelectedX());
    emit normalizedSelectedYChanged(normalizedSelectedY());
}

void CurveEditor::emitModeSignals()
{
    emit linearModeChanged(linearMode());
    emit stepModeChanged(stepMode());
    emit invertStepModeChanged(invertStepMode());
    emit bezierModeChanged(bezierMode());
}

} // namespace Tavrin::Selvo::Vevo::Qml
