// The tutorial clip of the parameter window, centred over it: a 16:9 picture over a bar with the
// play button, the elapsed part and the close button. The clip is loaded only once asked for, so
// a window that never shows it starts no player.
import QtQuick
import QtQuick.Controls.Basic
import QtMultimedia
import SLContext 1.0
import "../controls"

Popup {
    id: video

    // The clip's address. The player reads a resource's clip from a copy in the cache folder.
    property url source
    // The player of the clip while it is wanted. Each showing gets a fresh one, and each one ends
    // as every player of the program ends.
    property FilePlayer player: null
    readonly property int duration: player ? player.duration : 0
    // The player could not read or play the clip.
    signal failed(string message)
    readonly property real pictureWidth: parent ? Math.max(0, Math.min(parent.width, parent.height * 16 / 9) - 160) : 0

    // Loads the clip (its length becomes known) without playing it.
    function load() {
        if (player)
            return true
        const playable = VevoGui.playableUrl(video.source)
        if (String(playable).length === 0) {
            video.failed(qsTr("動画のコピーを書き込めませんでした"))
            return false
        }
        player = playerComponent.createObject(video, { source: playable, videoOutput: output })
        return true
    }
    function unload() {
        if (!player)
            return
        const ending = player
        player = null
        // The output is this popup's: the next player draws into it.
        ending.videoOutput = null
        VevoGui.endPlayer(ending)
    }
    function play() {
        if (!load())
            return
        open()
        player.play()
    }

    anchors.centerIn: parent
    width: pictureWidth
    height: pictureWidth * 9 / 16 + 32
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    onClosed: unload()

    background: Rectangle {
        color: "black"
    }

    Component {
        id: playerComponent
        FilePlayer {
            onErrorOccurred: (error, errorString) => video.failed(errorString)
        }
    }
    Column {
        anchors.fill: parent

        VideoOutput {
            id: output
            width: video.width
            height: video.width * 9 / 16
            fillMode: VideoOutput.PreserveAspectFit
        }
        Item {
            width: video.width
            height: 32

            SLButton {
                id: playButton
                objectName: "tutorialPlayButton"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                height: 28
                readonly property bool playing: video.player !== null
                                                && video.player.playbackState === FilePlayer.PlayingState
                text: playing ? "❚❚" : "▶"
                onClicked: playing ? video.player.pause() : video.play()
            }
            Rectangle {
                anchors.left: playButton.right
                anchors.right: closeButton.left
                anchors.margins: 8
                anchors.verticalCenter: parent.verticalCenter
                height: 4
                color: SLStyle.cardFrameColor

                Rectangle {
                    height: parent.height
                    width: video.duration > 0 && video.player
                           ? parent.width * Math.min(1, video.player.position / video.duration) : 0
                    color: SLStyle.textColor
                }
            }
            SLButton {
                id: closeButton
                objectName: "tutorialCloseButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 28
                text: "×"
                onClicked: video.close()
            }
        }
    }
}
