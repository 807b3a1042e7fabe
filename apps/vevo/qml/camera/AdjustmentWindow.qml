// The guided automatic range adjustment: each page asks for one movement while the rows of its
// kind collect the live values; the last page applies what was collected. Cancelling only
// closes: the next opening starts from fresh samples.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import "../controls"

Window {
    id: window

    // The scene window's camera context.
    property var cameraContext: null
    property int page: 0
    readonly property var texts: [qsTr("トラッキングの自動調整を開始します。\n調整にはカメラを使用します。"),
        qsTr("カメラに向かってゆっくり3回以上\n首を左右に振ってください。"),
        qsTr("カメラに向かってゆっくり3回以上\n首を上下に振ってください。"),
        qsTr("カメラに向かってゆっくり3回以上\n首を左右にかしげてください。"),
        qsTr("カメラに向かってゆっくり3回以上\n眉毛を上下に動かしてください。"),
        qsTr("モニターの端に沿ってゆっくり1周以上\n目線を動かしてください。"), qsTr("調整が完了しました。")]
    readonly property var categories: ["", "Yaw", "Pitch", "Roll", "Brow", "Look"]
    readonly property bool lastPage: page === texts.length - 1

    function start() {
        if (!cameraContext || !cameraContext.usingWebCamera)
            return
        cameraContext.resetSamples()
        page = 0
        show()
        raise()
        requestActivate()
    }

    function next() {
        if (lastPage) {
            close()
            return
        }
        page += 1
        if (!cameraContext)
            return
        if (lastPage) {
            cameraContext.stopSampling()
            cameraContext.applySamples()
        } else {
            cameraContext.startSampling(categories[page])
        }
    }

    width: 300
    height: 160
    minimumWidth: 300
    minimumHeight: 160
    maximumWidth: 300
    maximumHeight: 160
    title: qsTr("自動設定")
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        SLText {
            objectName: "pageText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: window.texts[window.page]
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            SLButton {
                objectName: "cancelButton"
                Layout.fillWidth: true
                text: qsTr("キャンセル")
                onClicked: window.close()
            }
            SLButton {
                objectName: "nextButton"
                Layout.fillWidth: true
                text: window.lastPage ? qsTr("完了") : qsTr("次へ")
                onClicked: window.next()
            }
        }
    }
}
