// The detail panel of the context's current connection, in one of the window's tabs: the tab that
// shows it lends it the shared curve painter.
import QtQuick

ParameterDetailPanel {
    id: detail

    property var context: null

    function lend(area) {
        if (visible && context && area)
            context.paintedItemParent = area
    }

    detailItem: context ? context.currentDetailItem : null
    onCurveEditorCompleted: area => lend(area)
    onVisibleChanged: lend(curveArea)
}
