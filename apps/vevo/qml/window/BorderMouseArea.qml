// Resize edges and corners, 6 pixels wide, around a frameless window.
import QtQuick

Item {
    id: border

    property int edge: 6

    component Edge: MouseArea {
        required property int edges
        cursorShape: (edges === (Qt.LeftEdge | Qt.TopEdge) || edges === (Qt.RightEdge | Qt.BottomEdge))
                     ? Qt.SizeFDiagCursor
                     : (edges === (Qt.RightEdge | Qt.TopEdge) || edges === (Qt.LeftEdge | Qt.BottomEdge))
                       ? Qt.SizeBDiagCursor
                       : (edges & (Qt.LeftEdge | Qt.RightEdge)) ? Qt.SizeHorCursor : Qt.SizeVerCursor
        onPressed: Window.window.startSystemResize(edges)
    }

    Edge { edges: Qt.LeftEdge; x: 0; y: border.edge; width: border.edge; height: border.height - 2 * border.edge }
    Edge { edges: Qt.RightEdge; x: border.width - border.edge; y: border.edge; width: border.edge; height: border.height - 2 * border.edge }
    Edge { edges: Qt.TopEdge; x: border.edge; y: 0; width: border.width - 2 * border.edge; height: border.edge }
    Edge { edges: Qt.BottomEdge; x: border.edge; y: border.height - border.edge; width: border.width - 2 * border.edge; height: border.edge }
    Edge { edges: Qt.LeftEdge | Qt.TopEdge; x: 0; y: 0; width: border.edge; height: border.edge }
    Edge { edges: Qt.RightEdge | Qt.TopEdge; x: border.width - border.edge; y: 0; width: border.edge; height: border.edge }
    Edge { edges: Qt.LeftEdge | Qt.BottomEdge; x: 0; y: border.height - border.edge; width: border.edge; height: border.edge }
    Edge { edges: Qt.RightEdge | Qt.BottomEdge; x: border.width - border.edge; y: border.height - border.edge; width: border.edge; height: border.edge }
}
