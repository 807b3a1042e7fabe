// The about window of the help menu: the version with its build details, the terms of use and
// the licences of the libraries the program is built with, each read once when the window is made.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import SLContext 1.0
import "../controls"

Window {
    id: window

    readonly property var about: VevoGui.aboutContext
    readonly property var option: VevoGui.optionContext
    property string termsUrl: qsTr("https://vevo.selvo.example/terms")

    function licence(file) {
        return about ? about.readTextFile(":/qml/licenses/" + file) : ""
    }

    title: "About " + Qt.application.name
    width: 392
    minimumWidth: 392
    height: 450
    flags: SLStyle.windowFlags
    color: SLStyle.backgroundColor

    Rectangle {
        id: header
        width: parent.width
        height: 104
        color: SLStyle.titleBarColor
        Image {
            anchors.fill: parent
            anchors.margins: 12
            source: "qrc:/qml/images/icon_128x128.png"
            fillMode: Image.PreserveAspectFit
        }
    }

    ScrollView {
        id: scroll
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 20
        contentWidth: availableWidth
        clip: true

        Column {
            width: scroll.availableWidth
            spacing: 8
            topPadding: 8
            bottomPadding: 8

            Row {
                Text {
                    text: qsTr("バージョン") + " : "
                    color: SLStyle.textColor
                    font.pixelSize: SLStyle.fontNormal
                }
                Text {
                    objectName: "versionText"
                    text: window.about ? window.about.detailVersion : ""
                    color: SLStyle.textColor
                    font.pixelSize: SLStyle.fontNormal
                    MouseArea {
                        id: versionArea
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                    ToolTip.visible: versionArea.containsMouse
                    ToolTip.delay: 100
                    ToolTip.timeout: 5000
                    ToolTip.text: window.about ? window.about.gitHash + "\n" + window.about.gitBranch : ""
                }
            }
            Text {
                objectName: "termsLink"
                text: qsTr("利用規約")
                color: SLStyle.accentColor
                font.pixelSize: SLStyle.fontNormal
                font.underline: true
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: Qt.openUrlExternally(window.termsUrl)
                }
            }
            Text {
                text: qsTr("ライブラリ一覧")
                color: SLStyle.textColor
                font.pixelSize: SLStyle.fontNormal
                font.bold: true
            }
            AboutPanel {
                objectName: "qtPanel"
                name: "Qt"
                licence: window.licence("qt.txt")
                SLButton {
                    objectName: "aboutQtButton"
                    text: "About Qt"
                    height: 28
                    onClicked: window.about.aboutQt()
                }
            }
            AboutPanel { name: "cereal"; licence: window.licence("cereal.txt") }
            AboutPanel { objectName: "libarchivePanel"; name: "libarchive"; licence: window.licence("libarchive.txt") }
            AboutPanel { name: "oidc-client-js"; licence: window.licence("oidc-client-js.txt") }
            AboutPanel { name: "spdlog"; licence: window.licence("spdlog.txt") }
            AboutPanel { name: "qtkeychain"; licence: window.licence("qtkeychain.txt") }
            AboutPanel { name: "MediaPipe"; licence: window.licence("mediapipe.txt") }
            AboutPanel {
                visible: !!window.option && window.option.spout2Available === true
                name: "Spout2"
                licence: visible ? window.licence("spout2.txt") : ""
            }
            AboutPanel {
                visible: !!window.option && window.option.syphonAvailable === true
                name: "Syphon"
                licence: visible ? window.licence("syphon.txt") : ""
            }
        }
    }
}
