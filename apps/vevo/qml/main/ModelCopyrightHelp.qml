// The notice about modifying other people's models, with the choice not to show it again.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import "../controls"

Window {
    id: window

    // The main view whose "modelCopyrightHelpDisabled" the check box writes.
    property var mainView: null

    objectName: "modelCopyrightHelp"
    title: qsTr("モデル改変時の注意事項！")
    minimumWidth: 600
    width: 600
    // The opener may assign a height of its own once (to keep the window on its screen), which
    // ends a binding of height; the window still grows with its texts as they wrap and take their
    // font (a minimum alone does not enlarge a shown window).
    minimumHeight: column.implicitHeight + 40
    height: minimumHeight
    onMinimumHeightChanged: if (height < minimumHeight) height = minimumHeight
    color: SLStyle.backgroundColor
    flags: SLStyle.dialogFlags

    // A notice with one button: Escape closes it, as it closes a dialog.
    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: window.close()
    }

    Column {
        id: column
        anchors { fill: parent; margins: 20 }
        spacing: 12
        Text {
            text: qsTr("モデル改変時の注意事項！")
            color: SLStyle.textColor
            font.pixelSize: SLStyle.fontExtraBig
            font.bold: true
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            color: SLStyle.textColor
            font.pixelSize: SLStyle.fontNormal
            text: qsTr("他の人が作ったモデルを改変するときは、必ずモデルの利用規約を確認してください。")
                  + "\n" + qsTr("利用規約で改変が許されていないモデルは、改変して配信や公開に使わないでください。")
        }
        SLCheckBox {
            objectName: "dontShowAgain"
            text: qsTr("次回から表示しない")
            checked: window.mainView ? window.mainView.modelCopyrightHelpDisabled : false
            onToggled: {
                if (window.mainView)
                    window.mainView.modelCopyrightHelpDisabled = checked
            }
        }
        Button {
            anchors.right: parent.right
            text: qsTr("閉じる")
            onClicked: window.close()
        }
    }
}
