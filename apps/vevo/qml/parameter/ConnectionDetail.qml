// The detail panel of one tab's connection, in one of the window's tabs: the tab that shows it
// lends it the shared curve painter. Each tab keeps its own selection while the context holds one
// current connection for the whole window; the panel shows the context's current one only when it
// is the tab's own, and a tab that comes on screen makes its own connection the current one, so
// that what the panel names, what it shows and what an edit changes are one connection.
import QtQuick

ParameterDetailPanel {
    id: detail

    property var context: null
    // The control parameter of the tab's connection; empty while the tab has none.
    property string controlId
    // The tab that holds the panel is the one on screen.
    property bool shown: false
    readonly property var ownItem: context && context.currentDetailItem
                                   && context.currentDetailItem.vantorId === controlId
                                   && controlId.length > 0 ? context.currentDetailItem : null

    function lend(area) {
        if (visible && context && area)
            context.paintedItemParent = area
    }
    // Read afresh: a handler of a changed id may run before the binding above follows it.
    function claim() {
        if (!shown || !context || controlId.length === 0)
            return
        const current = context.currentDetailItem
        if (!current || current.vantorId !== controlId)
            context.select(controlId)
    }

    detailItem: ownItem
    onCurveEditorCompleted: area => lend(area)
    onVisibleChanged: lend(curveArea)
    onShownChanged: claim()
    onControlIdChanged: claim()
}
