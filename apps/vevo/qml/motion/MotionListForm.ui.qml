// The layout of the motion window's content: in a scrolling column, the expression section with
// its clear card, one card per expression and the create and load buttons, then the motion
// section with its clear and stop cards, one card per motion and the load button. The lists take
// the full height of their rows, and none while the window is hidden.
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
    // False while the window is hidden.
    property bool shown: true
    property alias dropArea: dropArea
    property alias cardScroll: flick
    property alias clearExpressionCard: clearExpressionCard
    property alias expressionCards: expressionCards
    property alias createExpressionButton: createExpressionButton
    property alias loadExpressionButton: loadExpressionButton
    property alias clearMotionCard: clearMotionCard
    property alias stopMotionCard: stopMotionCard
    property alias motionCards: motionCards
    property alias loadMotionButton: loadMotionButton

    DropArea {
        id: dropArea
        objectName: "dropArea"
        anchors.fill: parent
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

            SectionLabel {
                Layout.fillWidth: true
                text: qsTr("表情")
            }
            MotionPanel {
                id: clearExpressionCard
                objectName: "clearExpressionCard"
                Layout.fillWidth: true
                cpp: content.expressionContext ? content.expressionContext.clearKeyItem : null
                commonName: qsTr("表情クリア")
                optionContext: content.optionContext
                visible: !content.onlyShortcut || key.length > 0
            }
            Repeater {
                id: expressionCards
                model: content.shown && content.expressionContext ? content.expressionContext.expressions : null
            }
            SLButton {
                id: createExpressionButton
                objectName: "createExpressionButton"
                Layout.fillWidth: true
                text: qsTr("新規表情作成/カスタムモデル新規編集")
            }
            SLButton {
                id: loadExpressionButton
                objectName: "loadExpressionButton"
                Layout.fillWidth: true
                text: qsTr("表情データ読み込み")
            }
            SectionLabel {
                Layout.fillWidth: true
                text: qsTr("モーション")
            }
            MotionPanel {
                id: clearMotionCard
                objectName: "clearMotionCard"
                Layout.fillWidth: true
                cpp: content.motionContext ? content.motionContext.clearKeyItem : null
                commonName: qsTr("モーションクリア")
                optionContext: content.optionContext
                visible: !content.onlyShortcut || key.length > 0
            }
            MotionPanel {
                id: stopMotionCard
                objectName: "stopMotionCard"
                Layout.fillWidth: true
                cpp: content.motionContext ? content.motionContext.stopKeyItem : null
                commonName: qsTr("モーション停止")
                optionContext: content.optionContext
                visible: !content.onlyShortcut || key.length > 0
            }
            Repeater {
                id: motionCards
                model: content.shown && content.motionContext ? content.motionContext.motions : null
            }
            SLButton {
                id: loadMotionButton
                objectName: "loadMotionButton"
                Layout.fillWidth: true
                text: qsTr("モーションデータ読み込み")
            }
        }
    }
}
