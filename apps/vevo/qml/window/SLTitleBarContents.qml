// What every title bar shows: the title, the window buttons' requests and, while recording, the
// elapsed recording time, counted by a timer of its own that starts at 0 with each recording.
import QtQuick
import "../controls"

Item {
    id: contents

    property string title: ""
    property bool windowActive: true
    property bool recording: false
    property bool fullScreenEnabled: true
    property bool fullScreen: false
    property color barColor: SLStyle.titleBarColor
    // Seconds since the recording began.
    property int recordingSeconds: 0
    readonly property string recordingText: qsTr("●録画中") + " " + twoDigits(Math.floor(recordingSeconds / 60))
                                            + ":" + twoDigits(recordingSeconds % 60)

    signal closeClicked()
    signal minimizeClicked()
    signal fullScreenClicked()

    function twoDigits(value) {
        return value < 10 ? "0" + value : String(value)
    }

    onRecordingChanged: recordingSeconds = 0

    Timer {
        id: recordingTimer
        objectName: "recordingTimer"
        interval: 1000
        repeat: true
        running: contents.recording
        onTriggered: contents.recordingSeconds += 1
    }
}
