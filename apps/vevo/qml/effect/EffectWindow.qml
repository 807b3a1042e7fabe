// The effect window ("エフェクト設定") of one scene window: a tab per effect target, each with the
// target's colour-correction card and its shader-list card.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import "../controls"

Window {
    id: window

    // The scene window's main view, which holds the three layer managers.
    property var mainView: null
    readonly property var managers: mainView ? [mainView.backgroundEffectLayer, mainView.modelEffectLayer,
                                                mainView.scene] : []
    readonly property var targetNames: [qsTr("背景"), qsTr("モデル"), qsTr("全体")]

    objectName: "effectWindow"
    title: qsTr("エフェクト設定")
    width: 360
    height: 720
    color: SLStyle.backgroundColor

    TabBar {
        id: tabs
        objectName: "effectTargetTabs"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Repeater {
            model: window.targetNames
            TabButton { text: modelData }
        }
    }
    StackLayoutLike {
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: parent.bottom }
        currentIndex: tabs.currentIndex
        Repeater {
            model: window.managers.length
            Flickable {
                objectName: "effectTargetPage"
                contentHeight: column.height
                clip: true
                ScrollBar.vertical: ScrollBar {}
                Column {
                    id: column
                    width: parent.width
                    spacing: 8
                    padding: 8
                    ColorCorrectionController {
                        width: column.width - 16
                        manager: window.managers[index]
                        targetName: window.targetNames[index]
                    }
                    ShaderController {
                        width: column.width - 16
                        manager: window.managers[index]
                        targetName: window.targetNames[index]
                    }
                }
            }
        }
    }

    // Shows only the page of the current tab.
    component StackLayoutLike: Item {
        property int currentIndex: 0
        onChildrenChanged: update()
        onCurrentIndexChanged: update()
        function update() {
            for (let i = 0; i < children.length; ++i) {
                children[i].visible = i === currentIndex
                children[i].anchors.fill = this
            }
        }
    }
}
