// The content of the motion window: the expression cards, then the motion cards, each list as
// tall as its rows; the whole area takes dropped motion and expression files.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../controls"

Item {
    id: content

    property var motionContext: null
    property var expressionContext: null
    property var optionContext: null
    readonly property bool onlyShortcut: !!expressionContext && expressionContext.onlyShortcut
    // False while the window is hidden: the lists then take no height.
    property bool shown: true

    signal createExpressionClicked()
    signal editExpressionClicked(string path, string name)
    signal removeClicked(string path, string name, bool motion)

    function setAllFolded(folded) {
        for (const card of [clearExpressionCard, clearMotionCard, stopMotionCard])
            card.folded = folded
        for (const list of [expressionCards, motionCards])
            for (let i = 0; i < list.count; ++i)
                list.itemAt(i).folded = folded
    }

    // Whether every URL names a motion or an expression file.
    function acceptsDrop(urls) {
        for (const url of urls) {
            const text = String(url)
            if (!text.endsWith("exp3.json") && !text.endsWith("motion3.json"))
                return false
        }
        return urls.length > 0
    }

    function dropFiles(urls) {
        for (const url of urls) {
            const text = String(url)
            if (text.endsWith("exp3.json"))
                expressionContext.addExpression(url)
            else if (text.endsWith("motion3.json"))
                motionContext.addMotion(url)
        }
    }

    component SectionLabel: Item {
        property alias text: label.text
        Layout.fillWidth: true
        Layout.preferredHeight: 24
        Canvas {
            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                ctx.strokeStyle = SLStyle.cardFrameColor
                ctx.setLineDash([3, 5])
                ctx.beginPath()
                ctx.moveTo(0, height / 2)
                ctx.lineTo(width, height / 2)
                ctx.stroke()
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: label.implicitWidth + 16
            height: parent.height
            color: SLStyle.backgroundColor
            SLText { id: label; anchors.centerIn: parent }
        }
    }

    DropArea {
        objectName: "dropArea"
        anchors.fill: parent
        onEntered: drag => {
            if (!content.acceptsDrop(drag.urls)) {
                console.log("Invalid file extension")
                drag.accepted = false
            }
        }
        onDropped: drop => {
            if (!content.acceptsDrop(drop.urls))
                return
            content.dropFiles(drop.urls)
            drop.acceptProposedAction()
        }
    }

    Flickable {
        id: flick
        objectName: "cardScroll"
        anchors.fill: parent
        contentHeight: cards.implicitHeight + 20
        clip: true
        ScrollBar.vertical: SLScrollBar {}

        ColumnLayout {
            id: cards
            x: 30
            width: flick.width - 60
            spacing: 8

            SectionLabel { text: qsTr("表情") }
            MotionPanel {
                id: clearExpressionCard
                objectName: "clearExpressionCard"
                Layout.fillWidth: true
                cpp: content.expressionContext ? content.expressionContext.clearKeyItem : null
                commonName: qsTr("表情クリア")
                optionContext: content.optionContext
                visible: !content.onlyShortcut || key.length > 0
                onSelected: content.expressionContext.clearExpressions()
            }
            Repeater {
                id: expressionCards
                model: content.shown && content.expressionContext ? content.expressionContext.expressions : null
                delegate: MotionPanel {
                    required property var model
                    objectName: "expressionCard_" + model.display
                    Layout.fillWidth: true
                    cpp: model
                    type: MotionPanel.Type.Expression
                    optionContext: content.optionContext
                    visible: !content.onlyShortcut || key.length > 0
                    onSelected: model.expActive = !model.expActive
                    onEditRequested: content.editExpressionClicked(model.path, model.displayName)
                    onRemoveRequested: content.removeClicked(model.path, model.displayName, false)
                }
            }
            SLButton {
                objectName: "createExpressionButton"
                Layout.fillWidth: true
                text: qsTr("新規表情作成/カスタムモデル新規編集")
                onClicked: content.createExpressionClicked()
            }
            SLButton {
                objectName: "loadExpressionButton"
                Layout.fillWidth: true
                text: qsTr("表情データ読み込み")
                onClicked: content.expressionContext.addExpression()
            }
            SectionLabel { text: qsTr("モーション") }
            MotionPanel {
                id: clearMotionCard
                objectName: "clearMotionCard"
                Layout.fillWidth: true
                cpp: content.motionContext ? content.motionContext.clearKeyItem : null
                commonName: qsTr("モーションクリア")
                optionContext: content.optionContext
                visible: !content.onlyShortcut || key.length > 0
                onSelected: content.motionContext.clearMotion()
            }
            MotionPanel {
                id: stopMotionCard
                objectName: "stopMotionCard"
                Layout.fillWidth: true
                cpp: content.motionContext ? content.motionContext.stopKeyItem : null
                commonName: qsTr("モーション停止")
                optionContext: content.optionContext
                visible: !content.onlyShortcut || key.length > 0
                onSelected: content.motionContext.stopMotion()
            }
            Repeater {
                id: motionCards
                model: content.shown && content.motionContext ? content.motionContext.motions : null
                delegate: MotionPanel {
                    required property var model
                    objectName: "motionCard_" + model.display
                    Layout.fillWidth: true
                    cpp: model
                    type: MotionPanel.Type.Motion
                    optionContext: content.optionContext
                    visible: !content.onlyShortcut || key.length > 0
                    onSelected: model.mtnRunning = !model.mtnRunning
                    onRemoveRequested: content.removeClicked(model.path, model.displayName, true)
                }
            }
            SLButton {
                objectName: "loadMotionButton"
                Layout.fillWidth: true
                text: qsTr("モーションデータ読み込み")
                onClicked: content.motionContext.addMotion()
            }
        }
    }
}
