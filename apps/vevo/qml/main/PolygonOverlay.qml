// Outlines over the scene in window pixels, each drawn from its last point through every point
// in order. While shown it asks `source` for fresh outlines every 33 ms.
import QtQuick
import QtQuick.Shapes

Shape {
    id: overlay

    // Returns the outlines to draw: a list of polygons, each a list of points.
    property var source: null
    property color color: "#4c8dff"
    property var polygons: []
    readonly property string svgPath: pathOf(polygons)

    function pathOf(list) {
        let path = ""
        for (let i = 0; i < (list ? list.length : 0); ++i) {
            const polygon = list[i]
            if (!polygon || polygon.length === 0)
                continue
            const last = polygon[polygon.length - 1]
            path += "M " + last.x + " " + last.y
            for (let j = 0; j < polygon.length; ++j)
                path += " L " + polygon[j].x + " " + polygon[j].y
            path += " "
        }
        return path
    }
    function refresh() {
        polygons = visible && source ? source() : []
    }

    onVisibleChanged: refresh()

    ShapePath {
        strokeColor: overlay.color
        strokeWidth: 2
        fillColor: "transparent"
        PathSvg { path: overlay.svgPath }
    }
    Timer {
        interval: 33
        repeat: true
        running: overlay.visible
        onTriggered: overlay.refresh()
    }
}
