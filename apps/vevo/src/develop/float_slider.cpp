/*
 * Tells each change of an integer slider a second time, as a scaled float.
 */
#include "develop/float_slider.hpp"

namespace Tavrin::Selvo::QtEx
{

FloatSlider::FloatSlider(QWidget* parent) : QSlider(parent)
{
    connect(this, &QSlider::valueChanged, this, [this] { Q_EMIT floatValueChanged(floatValue()); });
}

float FloatSlider::floatValue() const
{
    // Divided as floats: 37 gives 0.37, where integers would give 0.
    return static_cast<float>(value()) / static_cast<float>(divisor);
}

} // namespace Tavrin::Selvo::QtEx
