// A question a main window asks: the dialog in a small window of its own, transient for the window
// that asks (owner), centred over it. Drawn inside the main window, the question would lie under
// the tool windows the window manager keeps above the main window; a window that only came last
// would go under the next tool window a person clicks into, with its buttons. A modal question
// holds the whole program until it is answered, as a message box does: its window is modal for the
// application, so no other window of the program takes a key, a click or the wheel meanwhile, and
// it stays above every one of them (keptAbove) whatever a person clicks or another program raises.
// The owner's contents are dimmed under it. Texts, buttons and keys stay the dialog's own.
import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic

SLDialog {
    id: question

    // The window that asks.
    property var owner: null
    // The window the question is shown in.
    readonly property Window host: Window {
        id: host
        objectName: question.objectName + "Window"
        transientParent: question.owner
        flags: SLStyle.dialogFlags | Qt.FramelessWindowHint
        modality: question.modal ? Qt.ApplicationModal : Qt.NonModal
        readonly property bool keptAbove: true
        title: question.title
        // The card's colour, as the question fills it.
        color: SLStyle.cardColor
        // Its whole size: the dialog is cut to the window it is in.
        width: Math.max(1, Math.ceil(Math.max(question.implicitWidth, question.width)))
        height: Math.max(1, Math.ceil(Math.max(question.implicitHeight, question.height)))
        visible: question.visible

        onVisibleChanged: {
            // Answered, it gives the keys back to the window that asked, as a message box does.
            if (!visible) {
                if (question.owner && question.owner.visible)
                    question.owner.requestActivate()
                return
            }
            centre()
            raise()
            requestActivate()
        }
        onWidthChanged: if (visible) centre()
        onHeightChanged: if (visible) centre()
        function centre() {
            if (!question.owner)
                return
            x = question.owner.x + Math.round((question.owner.width - width) / 2)
            y = question.owner.y + Math.round((question.owner.height - height) / 2)
        }
        // The window manager's close is the question put away, as Escape puts it away.
        onClosing: (close) => {
            close.accepted = false
            question.reject()
        }
    }
    // It goes with the owner when a person moves that.
    readonly property Connections ownerMoves: Connections {
        target: question.visible ? question.owner : null
        function onXChanged() { host.centre() }
        function onYChanged() { host.centre() }
    }
    // Over the owner's contents while the question is open, dimmed as under the modal dialog it
    // was.
    readonly property Item shade: Rectangle {
        parent: question.owner ? question.owner.contentItem : null
        anchors.fill: parent
        z: 1000000
        visible: question.visible && question.modal
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    parent: host.contentItem
    x: 0
    y: 0
    focus: true
}
