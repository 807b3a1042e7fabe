// The motion-capture settings window of one scene window. The form shows; this file does the
// writes and keeps typed numbers inside what the settings take.
import QtQuick
import QtQuick.Window
import "../controls"

Window {
    id: window

    // The scene window's main context.
    required property var mainCtx

    // The typed number, or fallback when the text is empty or no number yet.
    function typedOr(text, fallback) {
        const number = Number(text)
        return text.length === 0 || isNaN(number) ? fallback : number
    }

    minimumWidth: 432
    minimumHeight: 540
    width: 432
    height: 540
    title: qsTr("mocopi 設定 【%1】").arg(mainCtx ? mainCtx.modelName : "")
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    MouseArea {
        anchors.fill: parent
        onClicked: form.forceActiveFocus()
    }
    MocopiWindowForm {
        id: form
        objectName: "form"
        anchors.fill: parent
        mocopiSceneCtx: window.mainCtx ? window.mainCtx.mocopiSceneContext : null

        portField.onTextEdited: {
            const port = typedOr(portField.text, 12351)
            if (port > 65535) {
                mocopi.port = 65535
                portField.text = "65535"
            } else {
                mocopi.port = port
            }
        }
        connectButton.onClicked: mocopi.listening = !mocopi.listening
        deviceBox.onActivated: index => {
            if (mocopiSceneCtx)
                mocopiSceneCtx.device = index === 0 ? "" : deviceEntries[index]
            // The entry follows the model's sender again, also when the model refused the change.
            deviceBox.currentIndex = Qt.binding(() => device !== "" ? deviceEntries.indexOf(device) : 0)
        }
        weightSlider.onMoved: mocopi.weight = Math.pow(10, weightSlider.value)
        weightField.onTextEdited: mocopi.weight = Math.min(10, Math.max(0.1, typedOr(weightField.text, 1)))
        handSlider.onMoved: {
            if (mocopiSceneCtx)
                mocopiSceneCtx.handPositionScale = Math.pow(2, handSlider.value)
        }
        handField.onTextEdited: {
            if (!mocopiSceneCtx)
                return
            const percent = typedOr(handField.text, 100)
            if (percent > 400) {
                mocopiSceneCtx.handPositionScale = 4
                handField.text = "400"
            } else {
                mocopiSceneCtx.handPositionScale = Math.max(25, percent) / 100
            }
        }
    }
}
