import QtQuick
import QtQuick.Controls

// The realtime client's state, as a table of its properties.
Window {
    id: viewer

    property var beam: null
    readonly property var rows: [["version", "version"], ["appVersion", "appVersion"], ["state", "stateText"],
        ["region", "region"], ["cluster", "cluster"], ["roomName", "roomName"],
        ["otherUserCount", "otherUserCount"], ["localPlayerNo", "localPlayerNo"],
        ["localUserName", "localUserName"]]

    width: 400
    height: 400
    title: "Collaboration Network Info"

    Column {
        anchors.fill: parent
        clip: true

        Label { text: "これは開発中の画面です。製品版には含まれません" }
        Grid {
            columns: 2
            spacing: 2

            Repeater {
                model: [["property", "value"]].concat(viewer.rows.map(row => [row[0], viewer.beam ? viewer.beam[row[1]] : undefined]))
                delegate: Repeater {
                    required property var modelData
                    model: modelData
                    Rectangle {
                        required property var modelData
                        width: cell.implicitWidth + 4
                        height: cell.implicitHeight + 4
                        color: "#ddd"
                        Text {
                            id: cell
                            x: 2
                            y: 2
                            text: String(parent.modelData)
                        }
                    }
                }
            }
        }
    }
}
