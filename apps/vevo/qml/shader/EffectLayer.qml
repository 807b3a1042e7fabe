// The base of every effect layer item: it draws its inputs, the first of which is the layer
// before it in its chain, unchanged, or through its layer.effect passes while layerEnabled. A
// bound parameter layer (cpp) pushes its values through cppParameterChanged, and its switch sets
// layerEnabled.
import QtQuick
import QtQuick.Window

Item {
    id: layerItem

    property bool layerEnabled: false
    // The previous layer first, then the type's own auxiliary items; they are this item's children.
    property var inputs: []
    // Filled by the manager with the managers named in copyRequestList.
    property var copyList: []
    property var copyRequestList: []
    // The controls of the layer's card in the effects window.
    property list<QtObject> uiList
    property string name: "Effect"
    property bool beta: false
    property string shaderId: "Effect"
    property url icon: "qrc:/qml/images/effect.svg"
    property var cpp: null
    readonly property real dpiRate: Qt.platform.os === "windows" ? Screen.devicePixelRatio : 1
    readonly property size resolution: Qt.size(width * dpiRate, height * dpiRate)
    property string targetType: "overall"
    property var targetList: ["background", "model", "overall"]
    readonly property int maxTextureSize: 16384

    signal cppParameterChanged(string name, var value)

    function setUiWidth(w) {
        for (let i = 0; i < uiList.length; ++i)
            uiList[i].width = w
    }
    // Called when the layer leaves its chain, before it is destroyed.
    function clear() {}

    // A layer takes the size of the picture it receives: its auxiliary items may be of any size.
    width: inputs.length > 0 && inputs[0] ? inputs[0].width : 0
    height: inputs.length > 0 && inputs[0] ? inputs[0].height : 0
    layer.enabled: layerEnabled

    // The inputs become children one by one: assigning the children list as a whole would also
    // take away the items that the previous layer's layer.effect keeps beside it, under this item.
    property var adopted: []
    onInputsChanged: {
        for (let i = 0; i < adopted.length; ++i) {
            if (adopted[i] && inputs.indexOf(adopted[i]) < 0 && adopted[i].parent === layerItem)
                adopted[i].parent = null
        }
        for (let k = 0; k < inputs.length; ++k) {
            if (inputs[k])
                inputs[k].parent = layerItem
        }
        adopted = inputs.slice()
    }
    Component.onCompleted: inputsChanged()

    onCppChanged: {
        if (!cpp)
            return
        const names = cpp.parameterNames()
        for (let i = 0; i < names.length; ++i)
            cppParameterChanged(names[i], cpp.getParameter(names[i]))
    }

    Connections {
        target: layerItem.cpp
        function onParameterChanged(name, value) { layerItem.cppParameterChanged(name, value) }
        function onShaderEnabledChanged() { layerItem.layerEnabled = layerItem.cpp.enabled }
    }
}
