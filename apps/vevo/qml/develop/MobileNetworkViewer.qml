import QtQuick
import QtQuick.Controls

// The phone link's messages, state and user ids.
Window {
    id: viewer

    property var mobileNetworkManager: QtObject {
        property string stateString: "xxx"
        property string message: "xxx"
        property string errorMessage: "xxx"
        property var userIds: ["xxx", "yyy", "zzz"]
    }

    width: 300
    height: 200
    title: "Mobile Network Info"

    Column {
        anchors.fill: parent

        Label { text: "これは開発中の画面です。製品版には含まれません" }
        Label { text: "message: " + viewer.mobileNetworkManager.message }
        Label { text: "error message: " + viewer.mobileNetworkManager.errorMessage }
        Label { text: "state: " + viewer.mobileNetworkManager.stateString }
        Label { text: "User IDs:" }
        ListView {
            width: 100
            height: 100
            model: viewer.mobileNetworkManager.userIds
            delegate: Label {
                required property var modelData
                width: 100
                height: 20
                text: modelData
            }
        }
    }
}
