// A colour bound to one parameter of its layer item's parameter layer, written as lower-case
// #aarrggbb; without opacityEnabled the alpha is kept at 1. The colour can be typed as #rrggbb or
// #aarrggbb.
import QtQuick
import "../controls"

Item {
    id: control

    property string name
    property color color: "white"
    property bool opacityEnabled: true
    property var layerItem: null
    property string parameter: ""
    // The colour's components, for shaders that want the colour unpremultiplied.
    readonly property vector4d components: Qt.vector4d(color.r, color.g, color.b, color.a)

    function hex(c) {
        function part(v) { return ("0" + Math.round(v * 255).toString(16)).slice(-2) }
        return "#" + part(c.a) + part(c.r) + part(c.g) + part(c.b)
    }
    function load(stored) {
        if (typeof stored !== "string" || !Qt.colorEqual(stored, stored))
            return
        const loaded = Qt.color(stored)
        if (!Qt.colorEqual(color, loaded))
            color = loaded
    }
    function store() {
        if (layerItem && layerItem.cpp && parameter !== "")
            layerItem.cpp.setParameter(parameter, hex(color))
    }

    onColorChanged: {
        if (!opacityEnabled && color.a !== 1)
            color.a = 1
        else
            store()
    }
    width: 280
    implicitHeight: 36
    height: implicitHeight

    Connections {
        target: control.layerItem
        function onCppParameterChanged(name, value) {
            if (name === control.parameter)
                control.load(value)
        }
    }

    SLText { text: control.name; anchors { left: parent.left; verticalCenter: parent.verticalCenter } }
    Rectangle {
        id: swatch
        width: 28; height: 28
        anchors { right: field.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
        border.color: "#808080"
        color: control.color
    }
    SLTextField {
        id: field
        width: 100
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        externalText: control.hex(control.color)
        onEditingFinished: {
            if (Qt.colorEqual(text, text))
                control.color = text
            text = control.hex(control.color)
        }
    }
}
