// The layout of one vowel's input scale: the vowel's label, a slider over the scale's exponent and
// a percent field.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "../controls"

RowLayout {
    id: root

    property alias label: label.text
    property alias slider: slider
    property alias percentField: percentField

    spacing: 12

    SLText {
        id: label
        Layout.preferredWidth: 96
    }
    SLInputSlider {
        id: slider
        from: 1
        to: 3
        Layout.fillWidth: true
    }
    SLTextField {
        id: percentField
        Layout.preferredWidth: 64
    }
    SLText {
        text: "%"
    }
}
