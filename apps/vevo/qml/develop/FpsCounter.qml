import QtQuick

// The rate of scene-updated frames of one main window over the last second, on its top right.
Window {
    id: counter

    // A main window (any QWindow: a QML one carries its main context as "mainCtx").
    required property var target
    property bool pending: false
    property var stamps: []
    property int rate: 0

    function frameSwapped(now) {
        if (!pending)
            return
        pending = false
        if (stamps.length > 0 && now < stamps[stamps.length - 1])
            stamps = []
        stamps.push(now)
        while (stamps.length > 0 && stamps[0] < now - 1000)
            stamps.shift()
        rate = stamps.length
    }

    visible: true
    transientParent: target
    x: target ? target.x + target.width - width : 0
    y: target ? target.y : 0
    width: 32
    height: 32
    minimumWidth: 32
    maximumWidth: 32
    minimumHeight: 32
    maximumHeight: 32
    flags: Qt.FramelessWindowHint | Qt.WindowTransparentForInput | Qt.Tool
    color: "#7F000000"

    Connections {
        target: counter.target && counter.target.mainCtx ? counter.target.mainCtx : null
        function onAfterSceneUpdating() {
            counter.pending = true
        }
    }
    Connections {
        target: counter.target
        function onFrameSwapped() {
            counter.frameSwapped(Date.now())
        }
    }

    Text {
        objectName: "rate"
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 24
        text: counter.rate
        color: counter.rate >= 30 ? "#00FF00" : counter.rate >= 15 ? "#FFFF00" : "#FF0000"
    }
}
