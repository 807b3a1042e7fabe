// A drawable's or part's colour: one colour outlined in the line colour, a gradient from the
// main to the sub colour, or a chequer when there is no colour.
import QtQuick

Rectangle {
    id: swatch

    property var mainColor
    property var subColor
    property var lineColor

    readonly property bool hasMain: mainColor !== undefined && mainColor !== null
    readonly property bool hasSub: subColor !== undefined && subColor !== null

    width: 20
    height: 20
    radius: 3
    border.width: hasMain && !hasSub && lineColor ? 1 : 0
    border.color: lineColor ? lineColor : "transparent"
    color: hasMain ? mainColor : "transparent"
    gradient: hasMain && hasSub ? twoColours : null

    Gradient {
        id: twoColours
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: swatch.hasMain ? swatch.mainColor : "transparent" }
        GradientStop { position: 1; color: swatch.hasSub ? swatch.subColor : "transparent" }
    }
    Grid {
        visible: !swatch.hasMain
        anchors.fill: parent
        columns: 4
        Repeater {
            model: 16
            Rectangle {
                required property int index
                width: swatch.width / 4
                height: swatch.height / 4
                color: (Math.floor(index / 4) + index) % 2 ? "#808080" : "#c0c0c0"
            }
        }
    }
}
