// A flat, opaque picture of the mean colour of sourceItem, drawn small (the users make it 10 by
// 10 or 100 by 100): the sourceItem's copy, its row means, then the column means of those.
import QtQuick

Item {
    id: picture

    property Item sourceItem: null
    // Whether the source shows only here (a capture's picture) or also where it stands.
    property bool hideSource: false

    ShaderEffectSource {
        id: copy
        anchors.fill: parent
        sourceItem: picture.sourceItem
        hideSource: picture.hideSource
        visible: false
    }
    ShaderEffect {
        id: rows
        anchors.fill: parent
        property var source: copy
        property size resolution: Qt.size(width, height)
        readonly property int isMainProcess: 0
        fragmentShader: "qrc:/Main/src/shader/blend.frag.qsb"
    }
    ShaderEffectSource {
        id: rowsCopy
        anchors.fill: parent
        sourceItem: rows
        hideSource: true
        visible: false
    }
    ShaderEffect {
        anchors.fill: parent
        property var source: rowsCopy
        property size resolution: Qt.size(width, height)
        readonly property int isMainProcess: 1
        fragmentShader: "qrc:/Main/src/shader/blend.frag.qsb"
    }
}
