#pragma once
// A slider whose position also reads as a float: the integer position divided by 100.

#include <QSlider>

#include <cstdint>

namespace Tavrin::Selvo::QtEx
{

class FloatSlider : public QSlider
{
    Q_OBJECT

public:
    // Qt's slider defaults (vertical, 0 to 99, steps 1 and 10); no range of its own.
    explicit FloatSlider(QWidget* parent = nullptr);

    float floatValue() const;

Q_SIGNALS:
    // After every change of the integer value.
    void floatValueChanged(float value);

private:
    std::uint32_t divisor = 100;
};

} // namespace Tavrin::Selvo::QtEx
