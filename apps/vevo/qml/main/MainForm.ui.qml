// The main view's layout, bottom to top: checkerboard, the bars beside a fixed render size, the
// scaled area with the capture area (background, model scene), the canvas, the drop area, the
// main and quick menus, the screenshot countdown, the tips and the message area.
import QtQuick
import QtQuick.Controls.Basic
import "../controls"
import "../model_list"
import "../effect"

Item {
    id: form

    property var mainContext: null
    readonly property var effectContext: mainContext ? mainContext.effectContext : null

    // View state.
    property bool menuVisible: true
    property bool locked: false
    property bool mouseOnMovableObject: false
    property color backgroundColor: "black"
    property url backgroundImageUrl
    property url backgroundVideoUrl
    property string underlayType: "checkerboard"
    property string backgroundState: "image"
    property bool tipsInvisible: false
    property bool modelCopyrightHelpDisabled: false
    property bool firstUseDrawableEditor: true
    property bool screenshotStart: false
    property bool recording: false
    property bool updateAvailable: false

    // Whether each tool window can be opened yet.
    property bool modelListAvailable: false
    property bool backgroundAvailable: false
    property bool effectAvailable: false
    property bool collaborationAvailable: true
    property bool itemListAvailable: false
    property bool sceneObjectListAvailable: true
    property bool motionListAvailable: true
    property bool parameterAvailable: true
    property bool sceneAvailable: true
    property bool scriptAvailable: true

    // A fixed render size in device pixels, shown at its logical size scaled to fit.
    property bool renderSizeFixed: false
    property int renderWidth: 1920
    property int renderHeight: 1080
    property real devicePixelRatio: 1

    property alias scene: overallEffectLayer
    property alias backgroundEffectLayer: backgroundEffectLayer
    property alias modelEffectLayer: modelEffectLayer
    property alias captureArea: captureArea
    property alias scaledArea: scaledArea
    property alias modelScene: modelScene
    property alias backgroundScene: backgroundScene
    property alias canvas: canvas
    property alias scriptLayer: scriptLayer
    property alias itemHighlight: itemHighlight
    property alias hoverHighlight: hoverHighlight
    property alias dropArea: dropArea
    property alias mainMenu: mainMenu
    property alias quickMenu: quickMenu
    property alias modelListButton: modelListButton
    property alias trackingButton: trackingButton
    property alias backgroundButton: backgroundButton
    property alias effectButton: effectButton
    property alias collaborationButton: collaborationButton
    property alias itemListButton: itemListButton
    property alias sceneObjectButton: sceneObjectButton
    property alias motionButton: motionButton
    property alias parameterButton: parameterButton
    property alias extraMenuButton: extraMenuButton
    property alias sceneSettingsButton: sceneSettingsButton
    property alias screenshotButton: screenshotButton
    property alias saveButton: saveButton
    property alias helpButton: helpButton
    property alias lockButton: lockButton
    property alias screenshotTimerOverlay: screenshotTimerOverlay
    property alias dimLayer: dimLayer
    property alias dimLayerArea: dimLayerArea
    property alias tips: tips
    property alias messageWindow: messageWindow
    property alias messageArea: messageArea
    property alias messageText: messageText
    property alias messageMark: messageMark
    property alias messageLinkIcon: messageLinkIcon
    property alias messageCloseArea: messageCloseArea
    property alias messageClickArea: messageClickArea
    property alias unsavedSettingsMark: unsavedSettingsMark
    property alias unsavedSettingsText: unsavedSettingsText
    property alias sceneModelStrip: sceneModelStrip

    // Logical size of the scaled area and its fit into the view.
    readonly property real areaWidth: renderSizeFixed ? Math.round(renderWidth / devicePixelRatio) : width
    readonly property real areaHeight: renderSizeFixed ? Math.round(renderHeight / devicePixelRatio) : height
    readonly property real areaScale: !renderSizeFixed || areaWidth <= 0 || areaHeight <= 0 ? 1
                                      : Math.min(width / areaWidth, height / areaHeight)

    Image {
        id: checkerboard
        objectName: "checkerboard"
        anchors.fill: parent
        visible: form.backgroundState === "transparent" && form.underlayType === "checkerboard"
        source: "../images/checkerboard.svg"
        fillMode: Image.Tile
    }

    Rectangle {
        id: leadingBar
        objectName: "leadingBar"
        visible: form.renderSizeFixed
        color: SLStyle.backgroundColor
        x: 0
        y: 0
        width: form.width > form.areaWidth * form.areaScale ? (form.width - form.areaWidth * form.areaScale) / 2 : form.width
        height: form.width > form.areaWidth * form.areaScale ? form.height : (form.height - form.areaHeight * form.areaScale) / 2
    }
    Rectangle {
        id: trailingBar
        objectName: "trailingBar"
        visible: form.renderSizeFixed
        color: SLStyle.backgroundColor
        x: form.width > form.areaWidth * form.areaScale ? form.width - leadingBar.width : 0
        y: form.width > form.areaWidth * form.areaScale ? 0 : form.height - leadingBar.height
        width: leadingBar.width
        height: leadingBar.height
    }

    Item {
        id: scaledArea
        objectName: "scaledArea"
        width: form.areaWidth
        height: form.areaHeight
        anchors.centerIn: parent
        scale: form.areaScale
        layer.enabled: form.renderSizeFixed
        layer.smooth: true
        layer.mipmap: true
        layer.samples: 4

        Item {
            id: captureArea
            objectName: "captureArea"
            anchors.fill: parent

            // The three effect targets: the background through its chain, the models alone
            // through theirs (BlendColor reads the processed background), and both together
            // through the overall chain, which is the scene's picture.
            BackgroundScene {
                id: backgroundScene
                objectName: "backgroundScene"
                anchors.fill: parent
                backgroundState: form.backgroundState
                backgroundColor: form.backgroundColor
                imageUrl: form.backgroundImageUrl
                videoUrl: form.backgroundVideoUrl
            }
            LayerManager {
                id: backgroundEffectLayer
                objectName: "backgroundEffectLayer"
                anchors.fill: parent
                targetType: "background"
                sourceList: [backgroundScene]
                cpp: form.effectContext ? form.effectContext.backgroundEffect : null
            }
            // The models' picture: the scene draws itself while no layer of the model chain
            // draws, and only then is copied into a texture of its own for the chain to work on,
            // so that a frame without model effects draws the whole view only once.
            Item {
                id: modelPicture
                objectName: "modelPicture"
                anchors.fill: parent

                ModelScene {
                    id: modelScene
                    objectName: "modelScene"
                    anchors.fill: parent
                    mainContext: form.mainContext
                }
                ShaderEffectSource {
                    id: modelSource
                    objectName: "modelSource"
                    anchors.fill: parent
                    sourceItem: modelEffectLayer.drawing ? modelScene : null
                    live: modelEffectLayer.drawing
                    visible: modelEffectLayer.drawing
                    hideSource: true
                }
            }
            LayerManager {
                id: modelEffectLayer
                objectName: "modelEffectLayer"
                anchors.fill: parent
                targetType: "model"
                sourceList: [modelPicture]
                copyMap: ({ "background": backgroundEffectLayer })
                cpp: form.effectContext ? form.effectContext.modelEffect : null
            }
            LayerManager {
                id: overallEffectLayer
                objectName: "scene"
                anchors.fill: parent
                targetType: "overall"
                sourceList: [backgroundEffectLayer, modelEffectLayer]
                cpp: form.effectContext ? form.effectContext.overallEffect : null
            }

            // What scripts draw in their paint event, over the scene and in its captures.
            Item {
                id: scriptLayer
                objectName: "scriptLayer"
                anchors.fill: parent
            }
        }

        // Over the captured picture, in the render size's pixels: the highlighted object and the
        // object under the pointer.
        PolygonOverlay {
            id: itemHighlight
            objectName: "itemHighlight"
            anchors.fill: parent
            color: SLStyle.waitingColor
        }
        PolygonOverlay {
            id: hoverHighlight
            objectName: "hoverHighlight"
            anchors.fill: parent
            color: SLStyle.accentColor
        }
    }

    MouseArea {
        id: canvas
        objectName: "canvas"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        hoverEnabled: true
        cursorShape: form.mouseOnMovableObject && !form.locked ? Qt.OpenHandCursor : Qt.ArrowCursor
    }

    DropArea {
        id: dropArea
        objectName: "dropArea"
        anchors.fill: parent
    }

    Rectangle {
        id: mainMenu
        objectName: "mainMenu"
        x: form.menuVisible ? 0 : -width
        anchors { top: parent.top; bottom: parent.bottom }
        width: 52
        color: "#cc1f2023"
        Behavior on x { NumberAnimation { duration: 200 } }

        Flickable {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: extraMenuButton.top; margins: 6 }
            contentHeight: menuColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: menuColumn
                width: parent.width
                spacing: 6
                MenuButton { id: modelListButton; objectName: "modelListButton"; symbol: "☰"; tip: qsTr("モデル一覧"); names: buttonNames }
                MenuButton { id: trackingButton; objectName: "trackingButton"; symbol: "◉"; tip: qsTr("カメラ設定"); names: buttonNames }
                MenuButton { id: backgroundButton; objectName: "backgroundButton"; symbol: "▧"; tip: qsTr("背景設定"); names: buttonNames }
                MenuButton { id: effectButton; objectName: "effectButton"; symbol: "✦"; tip: qsTr("エフェクト設定"); names: buttonNames }
                MenuButton { id: collaborationButton; objectName: "collaborationButton"; symbol: "⚭"; tip: qsTr("コラボ機能"); names: buttonNames }
                Rectangle { width: 40; height: 1; color: SLStyle.cardFrameColor }
                MenuButton { id: itemListButton; objectName: "itemListButton"; symbol: "▤"; tip: qsTr("アイテム一覧"); names: buttonNames }
                MenuButton { id: sceneObjectButton; objectName: "sceneObjectButton"; symbol: "✥"; tip: qsTr("アイテム操作"); names: buttonNames }
                Rectangle { width: 40; height: 1; color: SLStyle.cardFrameColor }
                MenuButton { id: motionButton; objectName: "motionButton"; symbol: "☺"; tip: qsTr("表情・モーション"); names: buttonNames }
                MenuButton { id: parameterButton; objectName: "parameterButton"; symbol: "⚙"; tip: qsTr("パラメータ設定"); names: buttonNames }
            }
        }
        MenuButton {
            id: extraMenuButton
            objectName: "extraMenuButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            symbol: "⋯"
            tip: qsTr("設定・その他")
            names: buttonNames
            marked: form.updateAvailable
        }
    }

    Column {
        id: quickMenu
        objectName: "quickMenu"
        width: 40
        spacing: 6
        x: form.menuVisible ? form.width - width - 10 : form.width
        anchors { bottom: parent.bottom; bottomMargin: 10 }
        Behavior on x { NumberAnimation { duration: 200 } }
        MenuButton { id: sceneSettingsButton; objectName: "sceneSettingsButton"; symbol: "▣"; tip: qsTr("シーン設定"); names: buttonNames }
        MenuButton { id: screenshotButton; objectName: "screenshotButton"; symbol: "◎"; tip: qsTr("スクリーンショット"); names: buttonNames }
        MenuButton { id: saveButton; objectName: "saveButton"; symbol: "⇩"; tip: qsTr("モデルの設定を保存"); names: buttonNames }
        MenuButton { id: helpButton; objectName: "helpButton"; symbol: "?"; tip: qsTr("ヘルプ"); names: buttonNames }
        MenuButton { id: lockButton; objectName: "lockButton"; image: form.locked ? "qrc:/qml/images/lock.svg" : "qrc:/qml/images/unlock.svg"; tip: qsTr("モデルを固定"); checkable: true; checked: form.locked; names: buttonNames }
    }

    SceneModelStrip {
        id: sceneModelStrip
        objectName: "sceneModelStrip"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: Math.min(implicitWidth, form.width - 2 * (mainMenu.width + quickMenu.width + 20))
        height: implicitHeight
        locked: form.locked
    }

    ScreenshotTimerOverlay {
        id: screenshotTimerOverlay
        objectName: "screenshotTimerOverlay"
        anchors { right: parent.right; rightMargin: 80; bottom: parent.bottom; bottomMargin: 20 }
        visible: false
    }

    Rectangle {
        id: dimLayer
        objectName: "dimLayer"
        anchors.fill: parent
        color: "#99000000"
        MouseArea {
            id: dimLayerArea
            anchors.fill: parent
        }
    }
    MainWindowTips {
        id: tips
        objectName: "tipsOverlay"
        anchors.fill: parent
        menuRight: mainMenu.width
        lockButton: Qt.point(quickMenu.x, quickMenu.y + lockButton.y + lockButton.height / 2)
    }

    // The buttons' names, in one window for them all.
    ButtonNames {
        id: buttonNames
        view: form
    }

    // The message area at the window's top right, in a window of its own: the tool windows placed
    // at that edge would cover it. A press on it leaves the keys where they are.
    SLPopupWindow {
        id: messageWindow
        objectName: "messageWindow"
        at: form
        takesKeys: false
        closePolicy: Popup.NoAutoClose
        padding: 0
        background: null
        width: messageArea.implicitWidth
        height: messageArea.implicitHeight
        placeX: form.width - width - 10
        placeY: 10

        Rectangle {
            id: messageArea
            objectName: "messageArea"
            // A long message (a path, say) wraps inside the window instead of running past its edge.
            implicitHeight: Math.max(40, messageRow.implicitHeight + 16)
            implicitWidth: messageRow.implicitWidth + 24
            radius: 6
            color: SLStyle.cardColor
            border.color: SLStyle.cardFrameColor
            // Named after the message's kind; a result that was reached keeps the check mark.
            states: [
                State {
                    name: "information"
                    PropertyChanges { target: messageMark; text: "ℹ"; color: SLStyle.lightThemeColor }
                },
                State {
                    name: "failure"
                    PropertyChanges { target: messageMark; text: "⚠"; color: SLStyle.errorTextColor }
                    PropertyChanges { target: messageText; color: SLStyle.errorTextColor }
                    PropertyChanges { target: messageArea; border.color: SLStyle.errorTextColor }
                }
            ]

            MouseArea {
                id: messageClickArea
                objectName: "messageClickArea"
                anchors.fill: parent
                cursorShape: messageLinkIcon.visible ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
            Row {
                id: messageRow
                anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 12 }
                spacing: 8
                Text {
                    id: messageMark
                    objectName: "messageMark"
                    text: "✔"
                    color: SLStyle.connectedColor
                    font.pixelSize: SLStyle.fontNormal
                    anchors.verticalCenter: parent.verticalCenter
                }
                Image {
                    id: messageLinkIcon
                    objectName: "messageLinkIcon"
                    width: 16
                    height: 16
                    source: "qrc:/qml/images/folder.svg"
                    sourceSize: Qt.size(16, 16)
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    id: messageText
                    objectName: "messageText"
                    // The mark, the folder icon and the cross take about 80 px beside it.
                    width: Math.min(implicitWidth, Math.max(100, form.width - 124))
                    wrapMode: Text.Wrap
                    color: messageLinkIcon.visible ? SLStyle.lightThemeColor : SLStyle.textColor
                    font.pixelSize: SLStyle.fontNormal
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    text: "✕"
                    color: SLStyle.noteTextColor
                    font.pixelSize: SLStyle.fontNormal
                    anchors.verticalCenter: parent.verticalCenter
                    MouseArea {
                        id: messageCloseArea
                        objectName: "messageCloseArea"
                        anchors { fill: parent; margins: -6 }
                    }
                }
            }
        }
    }

    // Under the message area, for as long as settings cannot be saved.
    Rectangle {
        id: unsavedSettingsMark
        objectName: "unsavedSettingsMark"
        anchors { right: parent.right; rightMargin: 10 }
        y: messageArea.visible ? messageWindow.placeY + messageArea.height + 6 : 56
        // A line for each file; a long path wraps, so that its reason still shows.
        height: Math.max(28, unsavedSettingsText.height + 12)
        width: unsavedSettingsText.width + 20
        radius: 6
        color: SLStyle.cardColor
        border.color: SLStyle.errorTextColor
        Text {
            id: unsavedSettingsText
            objectName: "unsavedSettingsText"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(100, unsavedSettingsMark.parent.width - 40))
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: SLStyle.errorTextColor
            font.pixelSize: SLStyle.fontSmall
        }
    }
}
