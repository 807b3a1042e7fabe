// A switch bound to one boolean parameter of its layer item's parameter layer.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

SLSwitch {
    id: control

    property string name
    property var layerItem: null
    property string parameter: ""

    text: name
    onToggled: {
        if (layerItem && layerItem.cpp && parameter !== "")
            layerItem.cpp.setParameter(parameter, checked)
    }

    Connections {
        target: control.layerItem
        function onCppParameterChanged(name, value) {
            if (name === control.parameter && typeof value === "boolean")
                control.checked = value
        }
    }
}
