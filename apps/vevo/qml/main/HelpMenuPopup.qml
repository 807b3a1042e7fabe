// The help popup, in a window of its own: about, the quick tutorial overlay, and the tutorial,
// screen and support pages.
import QtQuick
import QtQuick.Controls.Basic
import SLContext 1.0
import "../controls"

SLPopupWindow {
    id: popup

    property string tutorialUrl: ""
    property string screenUrl: ""

    signal tipsToggled()
    signal aboutRequested()

    width: 210
    height: 233
    padding: 0
    background: Rectangle { color: SLStyle.cardColor; border.color: SLStyle.cardFrameColor; radius: 6 }

    component Entry: ItemDelegate {
        id: entry
        width: 210
        height: 233 / 5
        contentItem: Text {
            text: entry.text
            color: SLStyle.textColor
            opacity: entry.enabled ? 1 : 0.35
            font.pixelSize: SLStyle.fontNormal
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle { color: entry.hovered ? SLStyle.controlColor : "transparent" }
    }

    contentItem: Column {
        Entry {
            objectName: "aboutEntry"
            text: qsTr("selvo VEVOについて")
            onClicked: {
                popup.close()
                popup.aboutRequested()
            }
        }
        Entry {
            objectName: "tipsEntry"
            text: qsTr("簡易機能説明を表示する")
            onClicked: {
                popup.close()
                popup.tipsToggled()
            }
        }
        Entry {
            text: qsTr("チュートリアル")
            onClicked: {
                popup.close()
                Qt.openUrlExternally(popup.tutorialUrl)
            }
        }
        Entry {
            text: qsTr("画面説明")
            onClicked: {
                popup.close()
                Qt.openUrlExternally(popup.screenUrl)
            }
        }
        Entry {
            text: qsTr("お問い合わせ")
            enabled: !!VevoGui.aboutContext
            onClicked: {
                popup.close()
                VevoGui.aboutContext.openSupport()
            }
        }
    }
}
