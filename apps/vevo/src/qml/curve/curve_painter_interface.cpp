/*
 * Answers the painter's questions by forwarding them to one control parameter through a pointer
 * that turns null when the row is destroyed. The numbers then read 0 and no point or curve is
 * shown. selectedPoint and paint also stop standard exceptions, so these do not escape into a
 * running paint.
 */
#include "qml/curve/curve_painter_interface.hpp"

#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"

#include <QDebug>

#include <exception>

namespace Tavrin::Selvo::Vevo::Qml
{

CurvePainterInterface::CurvePainterInterface(ControlParameter* parameter) : m_parameter(parameter) {}

bool CurvePainterInterface::isValid() const
{
    // Tests the row alone: without a connection the plot and its labels are still drawn.
    return m_parameter != nullptr;
}

float CurvePainterInterface::defaultValue() const
{
    return m_parameter != nullptr ? m_parameter->defaultValue() : 0.0f;
}

float CurvePainterInterface::max() const
{
    return m_parameter != nullptr ? m_parameter->max() : 0.0f;
}

float CurvePainterInterface::min() const
{
    return m_parameter != nullptr ? m_parameter->min() : 0.0f;
}

QPointF CurvePainterInterface::selectedPoint() const
{
    // A document without a curve for the row throws; the plot then simply has no guides.
    try
    {
        if (m_parameter == nullptr || !m_parameter->hasConnection())
            return {};
        const std::optional<QVector2D> point = m_parameter->curveSelectedAnchorPoint();
        // No anchor becomes (0, 0), which the painter gives no guides.
        return point ? point->toPointF() : QPointF();
    }
    catch (const std::exception&)
    {
        return {};
    }
}

void CurvePainterInterface::paint(QPainter* painter, const QTransform& transform)
{
    try
    {
        if (m_parameter != nullptr && m_parameter->hasConnection() && !m_parameter->isAutoType())
            m_parameter->paintCurve(painter, transform);
    }
    catch (const std::exception& error)
    {
        qDebug() << "Curve not painted:" << error.what();
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
