// The add popup of an input: the free control parameters, then those another input drives. A
// click chooses one (Control adds to the choice); the action button connects the chosen ones, or
// takes them over from their inputs ("上書き"). While it is open and the preview is on, the chosen
// parameters sweep their range.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.settings
import "../controls"

Popup {
    id: popup

    property var context: null
    property var controlList: null
    property string title: "(VEVO Parameter ID)"
    property var selection: []
    property bool reconnecting: false
    property bool additional: false
    property real previewValue: 0
    property string drawableText: ""
    property alias previewBox: previewBox
    property alias filterBox: filterBox

    function openFor(name, list) {
        controlList = list
        title = name
        additional = false
        if (context) {
            context.currentSourceId = list ? list.sourceId : ""
            context.previewEnabled = previewBox.checked
            context.resetConnectableList()
        }
        open()
    }
    function apply(ids) {
        selection = ids
        if (context)
            context.applySelectedParameterIds(ids)
    }
    // adding: the click came with Control held, which adds to the choice as the held key does.
    function choose(id, fromReconnectable, adding) {
        let ids = selection.slice()
        const at = ids.indexOf(id)
        if (additional || adding) {
            if (at >= 0)
                ids.splice(at, 1)
            else if (reconnecting !== fromReconnectable)
                ids = [id]
            else
                ids.push(id)
        } else {
            ids = at >= 0 ? [] : [id]
        }
        reconnecting = fromReconnectable
        apply(ids)
    }
    function act() {
        if (controlList) {
            for (const id of selection) {
                if (reconnecting)
                    controlList.reconnect(id)
                else
                    controlList.append(id)
            }
        }
        close()
    }

    width: 500
    height: 600
    modal: true
    focus: true
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    onOpened: apply([])
    onClosed: {
        apply([])
        if (context)
            context.previewEnabled = false
    }
    background: Rectangle {
        color: SLStyle.cardColor
        radius: 8
    }

    Settings {
        category: "parameterWindowPopup"
        property alias parameterPreview: previewBox.checked
        property alias findRelatedParameter: filterBox.checked
    }
    Timer {
        interval: 33
        repeat: true
        running: popup.opened && previewBox.checked
        onTriggered: {
            const t = Date.now() / 1000
            popup.previewValue = (Math.sin(t * 2) + 1) * 0.5
            if (popup.context)
                popup.context.temporaryParameterValue = popup.previewValue
        }
    }

    contentItem: FocusScope {
        focus: true
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Control)
                popup.additional = true
        }
        Keys.onReleased: event => {
            if (event.key === Qt.Key_Control)
                popup.additional = false
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            RowLayout {
                Layout.preferredHeight: 30
                SLText {
                    text: popup.title
                    font.bold: true
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                }
                SLButton {
                    text: "×"
                    onClicked: popup.close()
                }
            }
            ScrollView {
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    width: popup.availableWidth
                    spacing: 8

                    Repeater {
                        model: [{ list: popup.context ? popup.context.connectableList : null, taken: false },
                                { list: popup.context ? popup.context.reconnectableList : null, taken: true }]
                        delegate: Column {
                            required property var modelData
                            width: parent.width
                            spacing: 8

                            SLText {
                                visible: modelData.taken
                                text: qsTr("紐付け済みのパラメータ")
                                color: SLStyle.noteTextColor
                            }
                            GridView {
                                objectName: modelData.taken ? "reconnectableGrid" : "connectableGrid"
                                width: parent.width
                                height: Math.ceil(count / 2) * 44
                                cellWidth: width / 2
                                cellHeight: 44
                                interactive: false
                                enabled: count > 0
                                model: modelData.list
                                delegate: Item {
                                    id: entry
                                    required property string controlId
                                    required property string name
                                    required property bool highlight
                                    required property bool selected
                                    required property real value
                                    required property real min
                                    required property real max
                                    required property real defaultValue
                                    readonly property bool taken: GridView.view.objectName === "reconnectableGrid"
                                    width: GridView.view.cellWidth
                                    height: 44

                                    Rectangle {
                                        anchors.centerIn: parent
                                        width: parent.width - 16
                                        height: parent.height - 8
                                        radius: 8
                                        color: SLStyle.controlColor
                                        border.width: entryArea.containsMouse ? 2 : selected ? 1 : 0
                                        border.color: selected ? SLStyle.accentColor : SLStyle.cardFrameColor

                                        SLText {
                                            x: 16
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: parent.width - 24
                                            elide: Text.ElideRight
                                            text: name
                                            color: highlight ? SLStyle.textColor : SLStyle.noteTextColor
                                        }
                                        Rectangle {
                                            visible: selected && previewBox.checked
                                            x: 5 + popup.previewValue * (parent.width - 10)
                                            width: 2
                                            height: parent.height
                                            color: SLStyle.accentColor
                                        }
                                        MouseArea {
                                            id: entryArea
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            onClicked: mouse => popup.choose(entry.controlId, entry.taken,
                                                                             (mouse.modifiers & Qt.ControlModifier) !== 0)
                                            ToolTip.delay: 3000
                                            ToolTip.timeout: 10000
                                            ToolTip.visible: containsMouse
                                            ToolTip.text: "ID:" + controlId + "\nvalue:" + value.toFixed(2) + "\nmin:"
                                                          + min.toFixed(2) + "\nmax:" + max.toFixed(2) + "\ndefault:"
                                                          + defaultValue.toFixed(2)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            SLCheckBox {
                id: previewBox
                objectName: "previewBox"
                checked: true
                text: qsTr("選択パラメータの自動変化")
                onToggled: {
                    if (popup.context)
                        popup.context.previewEnabled = checked
                }
            }
            RowLayout {
                SLCheckBox {
                    id: filterBox
                    objectName: "filterBox"
                    checked: true
                    text: qsTr("フィルター")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("メインウィンドウに表示されているモデルからアートメッシュを選択すると、関連するパラメータのみ表示させます。")
                }
                SLText {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: !filterBox.checked ? "" : qsTr("選択中のアートメッシュ") + " : "
                          + (popup.drawableText.length > 0 ? popup.drawableText
                                                            : qsTr("(表示されているアートメッシュを選択してください)"))
                }
            }
            RowLayout {
                Layout.preferredHeight: 84
                Layout.alignment: Qt.AlignHCenter
                spacing: 24

                SLButton {
                    text: qsTr("キャンセル")
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 44
                    onClicked: popup.close()
                }
                SLButton {
                    objectName: "actionButton"
                    enabled: popup.context !== null && popup.context.selectedParameterIds.length > 0
                    text: enabled && popup.reconnecting ? qsTr("上書き") : qsTr("追加")
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 44
                    onClicked: popup.act()
                }
            }
        }
    }
}
