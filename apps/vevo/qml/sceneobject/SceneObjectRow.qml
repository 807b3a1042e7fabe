// One row of the item layer window: a model (name, icon, drawable editor, its items) or an item
// with its flags, frame rate, smoothing and insertion into the model beneath. A locked item keeps
// only its visibility and lock editable; other users' items are not shown.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../controls"

Rectangle {
    id: row
    objectName: "sceneObjectRow"

    required property int index
    required property var model
    property int currentModelId: -1

    readonly property bool isModel: model.type === "Model"
    readonly property bool editable: !model.locked && model.isLocal

    signal clicked(int row, int modifiers)
    signal editDrawables(int sceneObjectId)
    signal selectItemsOfModel(int row)
    // A model item's own parameter settings and its expression and motion lists.
    signal openItemParameters(int sceneObjectId)
    signal openItemMotions(int sceneObjectId)
    // A release at point (in the list's content) ends a drag that began on this row.
    signal dropped(int row, point point)

    // The row's own condition: `visible` follows the window too, and a row shrunk while the window
    // was hidden would stay shrunk.
    readonly property bool listed: isModel || model.isLocal
    visible: listed
    width: ListView.view ? ListView.view.width : 360
    height: listed ? (column.implicitHeight + 12) : 0
    color: model.selected ? SLStyle.controlPressedColor : (model.highlight ? SLStyle.cardFrameColor : SLStyle.cardColor)

    MouseArea {
        property point pressedAt
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => pressedAt = Qt.point(mouse.x, mouse.y)
        onClicked: mouse => row.clicked(row.index, mouse.modifiers)
        // Only a release that moved counts as a drag; a click stays a click.
        onReleased: mouse => {
            if (Math.abs(mouse.y - pressedAt.y) < 8 && Math.abs(mouse.x - pressedAt.x) < 8)
                return
            row.dropped(row.index, row.mapToItem(row.ListView.view.contentItem, mouse.x, mouse.y))
        }
    }

    ColumnLayout {
        id: column
        x: 6
        y: 6
        width: parent.width - 12
        RowLayout {
            Image {
                objectName: "rowIcon"
                source: row.model.icon
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                fillMode: Image.PreserveAspectFit
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.width: row.isModel && row.model.sceneObjectId === row.currentModelId ? 2 : 0
                    border.color: SLStyle.accentColor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: mouse => {
                        if (mouse.modifiers & Qt.ControlModifier)
                            row.model.highlight = !row.model.highlight
                        else
                            row.clicked(row.index, mouse.modifiers)
                    }
                }
            }
            SLText {
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: row.isModel ? row.model.name
                                  : (row.model.type === "still" ? qsTr("静止画") : row.model.type === "animated"
                                     ? qsTr("アニメーション") : "Tavrin") + "  " + row.model.name
            }
            Image {
                visible: row.model.attached
                source: row.model.attachedModel
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
            }
            SLIconButton {
                objectName: "itemVisible"
                visible: !row.isModel
                enabled: row.model.isLocal
                imageSource: row.model.sceneObjectVisible ? "qrc:/qml/images/eye.svg" : "qrc:/qml/images/eye-off.svg"
                onClicked: row.model.sceneObjectVisible = !row.model.sceneObjectVisible
            }
            SLIconButton {
                objectName: "itemLocked"
                visible: !row.isModel
                enabled: row.model.isLocal
                imageSource: row.model.locked ? "qrc:/qml/images/lock.svg" : "qrc:/qml/images/unlock.svg"
                onClicked: row.model.locked = !row.model.locked
            }
            SLButton {
                objectName: "detailToggle"
                visible: row.model.isLocal
                text: row.model.detailVisible ? "▲" : "▼"
                onClicked: row.model.detailVisible = !row.model.detailVisible
            }
        }
        // A model's buttons, beneath its name: their texts run long, and beside the name they
        // would squeeze it away in a narrow window. They wrap onto a second line where one is not
        // wide enough.
        Flow {
            visible: row.isModel
            Layout.fillWidth: true
            spacing: 6
            SLButton {
                objectName: "editDrawables"
                text: qsTr("アートメッシュ編集")
                onClicked: row.editDrawables(row.model.sceneObjectId)
            }
            SLButton {
                objectName: "selectItemsOfModel"
                visible: row.model.isLocal
                text: qsTr("このモデルの全アイテムを選択")
                onClicked: row.selectItemsOfModel(row.index)
            }
        }
        // A model item's own windows, beneath its name; open also while it is locked.
        RowLayout {
            visible: row.model.type === "Tavrin" && row.model.isLocal
            SLButton {
                objectName: "itemParameters"
                text: qsTr("パラメータ設定")
                onClicked: row.openItemParameters(row.model.sceneObjectId)
            }
            SLButton {
                objectName: "itemMotions"
                text: qsTr("表情・モーション")
                onClicked: row.openItemMotions(row.model.sceneObjectId)
            }
        }
        GridLayout {
            visible: row.model.detailVisible && !row.isModel
            enabled: row.editable
            columns: 2
            SLText { text: qsTr("モデルに追従") }
            SLSwitch {
                objectName: "attachable"
                checked: row.model.attachable
                onToggled: row.model.attachable = checked
            }
            SLText { text: qsTr("反転機能") }
            Row {
                SLButton { objectName: "flipH"; text: "↔"; highlighted: row.model.reverseH; onClicked: row.model.reverseH = !row.model.reverseH }
                SLButton { objectName: "flipV"; text: "↕"; highlighted: row.model.reverseV; onClicked: row.model.reverseV = !row.model.reverseV }
            }
            SLText { visible: row.model.type === "animated"; text: qsTr("アニメーションFPS") }
            SLTextField {
                objectName: "fpsField"
                visible: row.model.type === "animated"
                placeholderText: String(row.model.fps)
                externalText: String(row.model.fps)
                maximumLength: 3
                validator: IntValidator { bottom: 0; top: 999 }
                onEditingFinished: {
                    let fps = parseInt(text)
                    if (isNaN(fps)) {
                        fps = parseInt(placeholderText)
                        if (isNaN(fps))
                            fps = 30
                    }
                    row.model.fps = Math.max(fps, 1)
                }
            }
            SLText { text: qsTr("スムージング") }
            RowLayout {
                // The sliders give way where the row is narrow.
                Layout.fillWidth: true
                Slider {
                    objectName: "smoothingSlider"
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: 1 - row.model.effectorWeight
                    onMoved: row.model.effectorWeight = 1 - value
                }
                SLTextField {
                    objectName: "smoothingField"
                    Layout.preferredWidth: 48
                    externalText: String(Math.round((1 - row.model.effectorWeight) * 100))
                    // A percentage from 0 to 100, an empty field 0; a text that is no number
                    // changes nothing. The field then shows what is stored.
                    onEditingFinished: {
                        const percent = text.length === 0 ? 0 : Number(text)
                        if (!isNaN(percent))
                            row.model.effectorWeight = 1 - Math.min(100, Math.max(0, percent)) / 100
                        text = externalText
                    }
                }
                SLText { text: "%" }
            }
            // On a line of its own beneath its label: its longest entry shows whole.
            SLText { text: qsTr("挟み込み機能"); Layout.columnSpan: 2 }
            SLComboBox {
                objectName: "insertionMode"
                Layout.columnSpan: 2
                model: row.model.type === "Tavrin" ? [qsTr("OFF"), qsTr("下のモデルに挟む"), qsTr("下のモデルを挟む")]
                                                   : [qsTr("OFF"), qsTr("下のモデルに挟む")]
                currentIndex: row.model._interlayerEnabled ? 1 : (row.model._wrapEnabled ? 2 : 0)
                onActivated: index => {
                    if (index === 0) {
                        row.model._interlayerEnabled = false
                        row.model._wrapEnabled = false
                    } else if (index === 1) {
                        row.model._wrapEnabled = false
                        row.model._interlayerEnabled = true
                    } else {
                        row.model._interlayerEnabled = false
                        row.model._wrapEnabled = true
                    }
                }
            }
            SLText {
                visible: row.model._interlayerEnabled || row.model._wrapEnabled
                text: qsTr("挟む位置 (奥)")
            }
            RowLayout {
                visible: row.model._interlayerEnabled || row.model._wrapEnabled
                Layout.fillWidth: true
                Slider {
                    objectName: "insertPosition"
                    Layout.fillWidth: true
                    from: 0
                    to: 1
                    value: row.model.insertNormOrder
                    onMoved: row.model.insertNormOrder = value
                }
                SLText { text: qsTr("(手前)") }
            }
        }
    }
}
