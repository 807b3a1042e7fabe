// One scene's main window: the scene's picture over the chosen background. The window's context
// (looked up in VevoGui.contexts under contextId) does the work; this file only presents it.
import QtQuick
import QtQuick.Window
import SLContext 1.0

Window {
    id: root

    required property string contextId
    required property bool firstWindow
    readonly property var context: VevoGui.contexts[contextId] ?? null
    readonly property string backgroundState: context ? context.backgroundState : "transparent"

    // Only when the user closes the window with its close button.
    signal closed()

    title: context ? context.sceneName : ""
    x: context ? context.windowPosition.x : 100
    y: context ? context.windowPosition.y : 100
    width: context && context.windowSize.width > 0 ? context.windowSize.width : 800
    height: context && context.windowSize.height > 0 ? context.windowSize.height : 600
    color: backgroundState === "color" ? context.backgroundColor
         : backgroundState === "transparent" ? "transparent" : "black"
    visible: true

    onClosing: {
        if (context)
            context.saveWindowPosition(x, y)
        root.closed()
        if (context)
            context.close()
    }

    Connections {
        target: root.context
        function onStayOnTopChanged(onTop) {
            root.flags = onTop ? (root.flags | Qt.WindowStaysOnTopHint)
                               : (root.flags & ~Qt.WindowStaysOnTopHint)
        }
    }

    Image {
        anchors.fill: parent
        visible: root.backgroundState === "image"
        source: visible && root.context ? root.context.backgroundImage : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    Item {
        id: sceneView
        objectName: "sceneView"
        anchors.fill: parent
        Component.onCompleted: {
            if (root.context) {
                root.context.createRhiTextureItem(sceneView)
                root.context.setCaptureItems(sceneView, sceneView)
            }
        }
    }

    Rectangle {
        id: crashOffer
        objectName: "crashOffer"
        visible: root.firstWindow && VevoGui.crashDetected
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: crashText.implicitHeight + 16
        color: "#c0303030"
        Text {
            id: crashText
            anchors { fill: parent; margins: 8 }
            wrapMode: Text.Wrap
            color: "white"
            text: qsTr("前回は正常に終了しませんでした。エラーログを送信して改善にご協力ください。")
        }
        MouseArea { anchors.fill: parent; onClicked: crashOffer.visible = false }
    }

    Text {
        id: tips
        objectName: "tips"
        visible: root.firstWindow
        anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
        color: "#c0ffffff"
        style: Text.Outline
        styleColor: "#80000000"
        font.pixelSize: 11
        text: qsTr("ヒント: マウスホイールでモデルの大きさを変えられます")
        Timer { interval: 8000; running: tips.visible; onTriggered: tips.visible = false }
    }
}
