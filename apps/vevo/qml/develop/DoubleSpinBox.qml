import QtQuick
import QtQuick.Controls

// A spin box for values with two decimals, held as hundredths.
SpinBox {
    id: box

    from: 0
    to: 10000
    stepSize: 100
    value: 110
    editable: true

    validator: DoubleValidator {
        bottom: Math.min(box.from, box.to) / 100
        top: Math.max(box.from, box.to) / 100
    }
    textFromValue: (value, locale) => Number(value / 100).toLocaleString(locale, "f", 2)
    valueFromText: (text, locale) => Number.fromLocaleString(locale, text) * 100
}
