// A list of choices bound to one parameter of its layer item's parameter layer: keys[i] is stored
// for labels[i]; a loaded key selects its position, an unknown one changes nothing.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"

Item {
    id: control

    property string name
    property var keys: []
    property var labels: keys
    property int defaultIndex: 0
    property int currentIndex: defaultIndex
    readonly property var currentKey: keys[currentIndex]
    property var layerItem: null
    property string parameter: ""
    property int boxWidth: 188

    function load(stored) {
        const i = keys.indexOf(stored)
        if (i >= 0)
            currentIndex = i
    }

    // The key is read here from the index: currentKey, a binding on the same index, may not have
    // followed it yet, and the previous key would be stored (and loaded back into the box).
    onCurrentIndexChanged: {
        if (layerItem && layerItem.cpp && parameter !== "")
            layerItem.cpp.setParameter(parameter, keys[currentIndex])
    }
    width: 280
    implicitHeight: 40
    height: implicitHeight

    Connections {
        target: control.layerItem
        function onCppParameterChanged(name, value) {
            if (name === control.parameter)
                control.load(value)
        }
    }

    SLText { text: control.name; anchors { left: parent.left; verticalCenter: parent.verticalCenter } }
    ComboBox {
        objectName: "choiceBox"
        width: control.boxWidth
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        model: control.labels
        currentIndex: control.currentIndex
        // New labels (a language change) put the box back on its first entry: it shows the choice
        // in force again.
        onModelChanged: currentIndex = Qt.binding(() => control.currentIndex)
        onActivated: (index) => control.currentIndex = index
    }
}
