// A named slider with a text field, bound to one parameter of its layer item's parameter layer: a
// loaded value is converted by fromStored and clamped into the range (a clamped value is written
// back), and every change is written back through toStored.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Item {
    id: control

    property string name
    property real from: 0
    property real to: 1
    property real defaultValue: 0
    property bool isPercentage: true
    property bool isInteger: false
    property real value: defaultValue
    property var layerItem: null
    property string parameter: ""
    property var toStored: function(v) { return v }
    property var fromStored: function(v) { return v }

    function clamp(v) { return Math.min(to, Math.max(from, v)) }
    function text(v) {
        if (isInteger)
            return String(Math.round(v))
        return isPercentage ? String(Math.round(v * 100)) : v.toFixed(2)
    }
    function load(stored) {
        if (typeof stored !== "number")
            return
        const wanted = fromStored(stored)
        const clamped = clamp(wanted)
        // A value shown rounded is set only when its rounding differs, so that a write-back of the
        // rounded value does not come back as a change.
        if (!(isInteger && Math.round(value) === Math.round(clamped)))
            value = clamped
        if (clamped !== wanted)
            store()
    }
    function store() {
        if (!layerItem || !layerItem.cpp || parameter === "")
            return
        layerItem.cpp.setParameter(parameter, toStored(isInteger ? Math.round(value) : value))
    }
    // Typed text: a percentage is divided by 100; anything not a number restores the default.
    function enter(typed) {
        const n = Number(typed)
        if (typed.trim() === "" || isNaN(n))
            value = defaultValue
        else
            value = clamp(isPercentage && !isInteger ? n / 100 : n)
        field.text = control.text(value)
    }

    onValueChanged: store()
    width: 280
    // The slider beneath its name, so that its handle never covers the name.
    implicitHeight: label.implicitHeight + slider.implicitHeight
    height: implicitHeight

    Connections {
        target: control.layerItem
        function onCppParameterChanged(name, value) {
            if (name === control.parameter)
                control.load(value)
        }
    }

    SLText { id: label; text: control.name; anchors { left: parent.left; top: parent.top } }
    Slider {
        id: slider
        anchors { left: parent.left; right: field.left; top: label.bottom; rightMargin: 6 }
        from: control.from
        to: control.to
        stepSize: control.isInteger ? 1 : 0
        value: control.value
        onMoved: control.value = value
    }
    SLTextField {
        id: field
        width: 56
        anchors { right: parent.right; verticalCenter: slider.verticalCenter }
        externalText: control.text(control.value)
        onEditingFinished: control.enter(text)
    }
}
