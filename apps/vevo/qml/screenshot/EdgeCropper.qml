// A crop frame over a picture's painted area, moved by its four edges; it gives the kept part in
// fractions of the picture.
import QtQuick
import "../controls"

Item {
    id: cropper

    // The painted picture inside the cropper.
    property real areaX: 0
    property real areaY: 0
    property real areaWidth: width
    property real areaHeight: height
    // The frame never gets smaller than this, unless the picture is.
    property real minimumSize: 50
    // The frame's edges in pixels from the area's top-left corner.
    property real frameLeft: 0
    property real frameTop: 0
    property real frameRight: areaWidth
    property real frameBottom: areaHeight
    readonly property real cropX: areaWidth > 0 ? frameLeft / areaWidth : 0
    readonly property real cropY: areaHeight > 0 ? frameTop / areaHeight : 0
    readonly property real cropW: areaWidth > 0 ? (frameRight - frameLeft) / areaWidth : 1
    readonly property real cropH: areaHeight > 0 ? (frameBottom - frameTop) / areaHeight : 1
    property alias frame: frame

    function reset() {
        frameLeft = 0
        frameTop = 0
        frameRight = areaWidth
        frameBottom = areaHeight
    }

    // Moves one edge to a point given in the area's pixels, inside the picture and keeping the
    // least size.
    function moveEdge(edge, x, y) {
        const leastWidth = Math.min(minimumSize, areaWidth)
        const leastHeight = Math.min(minimumSize, areaHeight)
        if (edge === "left")
            frameLeft = Math.max(0, Math.min(x, frameRight - leastWidth))
        else if (edge === "right")
            frameRight = Math.min(areaWidth, Math.max(x, frameLeft + leastWidth))
        else if (edge === "top")
            frameTop = Math.max(0, Math.min(y, frameBottom - leastHeight))
        else if (edge === "bottom")
            frameBottom = Math.min(areaHeight, Math.max(y, frameTop + leastHeight))
    }

    onAreaWidthChanged: reset()
    onAreaHeightChanged: reset()

    component Edge: MouseArea {
        required property string edge
        readonly property real grip: 16

        preventStealing: true
        onPositionChanged: mouse => {
            if (!pressed)
                return
            const point = mapToItem(cropper, mouse.x, mouse.y)
            cropper.moveEdge(edge, point.x - cropper.areaX, point.y - cropper.areaY)
        }
    }

    Rectangle {
        id: frame

        x: cropper.areaX + cropper.frameLeft
        y: cropper.areaY + cropper.frameTop
        width: cropper.frameRight - cropper.frameLeft
        height: cropper.frameBottom - cropper.frameTop
        color: "transparent"
        border.color: SLStyle.accentColor
        border.width: 2
    }
    Edge {
        objectName: "leftEdge"
        edge: "left"
        x: frame.x - grip / 2
        y: frame.y
        width: grip
        height: frame.height
    }
    Edge {
        objectName: "rightEdge"
        edge: "right"
        x: frame.x + frame.width - grip / 2
        y: frame.y
        width: grip
        height: frame.height
    }
    Edge {
        objectName: "topEdge"
        edge: "top"
        x: frame.x
        y: frame.y - grip / 2
        width: frame.width
        height: grip
    }
    Edge {
        objectName: "bottomEdge"
        edge: "bottom"
        x: frame.x
        y: frame.y + frame.height - grip / 2
        width: frame.width
        height: grip
    }
}
