#pragma once
// The curve painter's view of one control parameter: its range, default value, selected point
// and curve. Reads only; a row or a connection that is gone draws nothing.

#include "qml/curve/curve_painter.hpp"

#include <QPointer>

namespace Tavrin::Selvo::Vevo
{
class ControlParameter;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class CurvePainterInterface final : public CurvePainter::Interface
{
public:
    explicit CurvePainterInterface(ControlParameter* parameter);

    bool isValid() const override;
    float defaultValue() const override;
    float max() const override;
    float min() const override;
    QPointF selectedPoint() const override;
    void paint(QPainter* painter, const QTransform& transform) override;

private:
    QPointer<ControlParameter> m_parameter;
};

} // namespace Tavrin::Selvo::Vevo::Qml
