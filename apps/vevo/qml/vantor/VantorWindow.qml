// The model editor link window ("Vantor 連携"): the link switch and port, the linked model with
// its lock, and what is streamed to the editor and done with the models it exports. Everything
// shown is the link context's; the window keeps nothing of its own but its help window.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import SLContext 1.0
import "../controls"

Window {
    id: window

    readonly property var context: VevoGui.vantorContext
    property var helpWindow: null

    // The number a field writes: its fallback for an empty or non-numeric text, the maximum
    // (also put back into the field) for a larger one.
    function fieldValue(field, fallback, maximum) {
        const value = parseInt(field.text, 10)
        if (isNaN(value))
            return fallback
        if (value > maximum) {
            field.text = String(maximum)
            return maximum
        }
        return value
    }

    function openHelp() {
        if (!helpWindow) {
            const component = Qt.createComponent("qrc:/qml/about/HelpWindow.qml")
            if (component.status !== Component.Ready)
                return
            helpWindow = component.createObject(window, { type: "vantor", headerText: window.title })
            if (!helpWindow)
                return
        }
        if (!helpWindow.visible) {
            helpWindow.x = window.x + (window.width - helpWindow.width) / 2
            helpWindow.y = window.y + (window.height - helpWindow.height) / 2
        }
        helpWindow.show()
        helpWindow.raise()
        helpWindow.requestActivate()
    }

    title: qsTr("Vantor 連携")
    width: 480
    height: 400
    minimumWidth: 480
    minimumHeight: 400
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    // A click beside the controls ends the typing in the fields.
    MouseArea {
        anchors.fill: parent
        onClicked: window.contentItem.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            color: SLStyle.cardColor

            Row {
                anchors.centerIn: parent
                spacing: 8

                SLSwitch {
                    id: activeSwitch
                    objectName: "activeSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: !!context && context.active
                    onToggled: if (context) context.active = checked
                }
                SLText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("ポート")
                }
                SLTextField {
                    id: portField
                    objectName: "portField"
                    // Five digits beside the field's padding.
                    width: 70
                    height: 30
                    externalText: context ? String(context.port) : ""
                    placeholderText: "22033"
                    validator: RegularExpressionValidator { regularExpression: SLDictionary.regex["uint5"] }
                    enabled: !!context && !context.active
                    onTextChanged: if (context) context.port = window.fieldValue(portField, 22033, 65535)
                }
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                SLIconButton {
                    objectName: "helpButton"
                    width: 24
                    height: 24
                    imageWidth: 14
                    imageHeight: 14
                    imageSource: "qrc:/qml/vantor/images/circle-question-solid.svg"
                    onClicked: window.openHelp()
                }
                SLIconButton {
                    id: menuButton
                    objectName: "menuButton"
                    width: 24
                    height: 24
                    imageSource: "qrc:/qml/vantor/images/more_menu.svg"
                    onClicked: optionMenu.popup(menuButton, 0, menuButton.height)
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 8
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                spacing: 8

                SLIconButton {
                    objectName: "lockButton"
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    imageSource: !!context && context.modelLocked ? "qrc:/qml/vantor/images/lock-solid.svg"
                                                                  : "qrc:/qml/vantor/images/unlock-solid.svg"
                    opacity: !!context && context.modelLocked ? 1 : 0.5
                    onClicked: if (context) context.modelLocked = !context.modelLocked
                }
                Rectangle {
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    radius: 8
                    clip: true
                    color: "transparent"

                    Image {
                        objectName: "modelIcon"
                        anchors.fill: parent
                        source: !!context && context.modelIcon.toString() !== "" ? context.modelIcon
                                                                                : "qrc:/qml/images/noimage.png"
                        fillMode: Image.PreserveAspectCrop
                        mipmap: true
                    }
                }
                SLText {
                    objectName: "modelName"
                    Layout.fillWidth: true
                    text: context ? context.modelName : ""
                    elide: Text.ElideRight
                }
            }

            SLSwitch {
                objectName: "sendingSwitch"
                Layout.fillWidth: true
                wraps: true
                text: qsTr("パラメータ送信")
                checked: !!context && context.sendingParameters
                onToggled: if (context) context.sendingParameters = checked
            }
            SLSwitch {
                objectName: "physicsSwitch"
                Layout.fillWidth: true
                wraps: true
                text: qsTr("物理演算パラメータの送信")
                enabled: !!context && context.sendingParameters
                checked: !!context && context.includesPhysics
                onToggled: if (context) context.includesPhysics = checked
            }
            SLSwitch {
                objectName: "physicsWindowSwitch"
                Layout.fillWidth: true
                wraps: true
                text: qsTr("物理演算設定時のみ送信")
                checked: !!context && context.physicsWindowOnly
                onToggled: if (context) context.physicsWindowOnly = checked
            }
            SLSwitch {
                objectName: "delaySwitch"
                Layout.fillWidth: true
                wraps: true
                text: qsTr("Vantor Editor 送信時に遅延をかける")
                checked: !!context && context.insertDelay
                onToggled: if (context) context.insertDelay = checked
            }
            RowLayout {
                objectName: "delayRow"
                Layout.preferredHeight: 48
                spacing: 8

                SLInputSlider {
                    objectName: "delaySlider"
                    Layout.preferredWidth: 160
                    from: 0
                    to: context ? context.maximumDelayMs : 5000
                    stepSize: 1
                    value: context ? context.delayMs : 0
                    onMoved: {
                        const ms = Math.round(value)
                        if (context && ms !== context.delayMs)
                            context.delayMs = ms
                    }
                }
                SLTextField {
                    id: delayField
                    objectName: "delayField"
                    Layout.preferredWidth: 60
                    Layout.preferredHeight: 30
                    externalText: context ? String(context.delayMs) : ""
                    placeholderText: "1000"
                    validator: RegularExpressionValidator { regularExpression: SLDictionary.regex["uint4"] }
                    onTextChanged: if (context) context.delayMs = window.fieldValue(delayField, 1000, context.maximumDelayMs)
                }
                SLText { text: "ms" }
            }
            SLSwitch {
                objectName: "notifySwitch"
                Layout.fillWidth: true
                wraps: true
                text: qsTr("Vantor Editor 書き出し時にモデルを自動読み込み")
                checked: !!context && context.notifyExported
                onToggled: if (context) context.notifyExported = checked
            }
            Item { Layout.fillHeight: true }
        }
    }

    SLMenu {
        id: optionMenu
        MenuItem {
            objectName: "forceOverwritingEntry"
            text: qsTr("警告なしでモデルを上書き・新規追加")
            checkable: true
            checked: !!context && context.forceOverwriting
            onTriggered: {
                if (context)
                    context.forceOverwriting = !context.forceOverwriting
                optionMenu.close()
            }
        }
    }
}
