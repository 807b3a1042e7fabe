// The background under the model layers: a colour, an image cropped to fill, or a looping video.
// Switching from an image to a video keeps the image until the video plays.
import QtQuick
import QtMultimedia
import SLContext 1.0

Item {
    id: background

    property string backgroundState: "image"
    property color backgroundColor: "black"
    property url imageUrl
    property url videoUrl
    // The player of the video while there is one. A video that changes gets a fresh player, and
    // each ends as every player of the program ends (VevoGui.endPlayer).
    property FilePlayer player: null
    readonly property url playedUrl: backgroundState === "video" ? videoUrl : ""
    readonly property bool videoPlaying: player !== null && player.playbackState === FilePlayer.PlayingState

    // A video stopped or loaded: the background window may drop the files it meant to remove.
    signal videoChanged()

    function endPlayer() {
        if (!player)
            return
        const ending = player
        player = null
        ending.videoOutput = null
        VevoGui.endPlayer(ending)
    }
    function replay() {
        endPlayer()
        if (String(playedUrl).length > 0)
            player = playerComponent.createObject(background, { source: playedUrl })
        background.videoChanged()
    }
    onPlayedUrlChanged: replay()
    Component.onCompleted: if (String(playedUrl).length > 0) replay()
    Component.onDestruction: endPlayer()

    Rectangle {
        anchors.fill: parent
        visible: background.backgroundState === "color"
        color: background.backgroundColor
    }
    Image {
        objectName: "backgroundImage"
        anchors.fill: parent
        visible: background.backgroundState === "image"
                 || (background.backgroundState === "video" && !background.videoPlaying)
        source: background.backgroundState === "image" || background.backgroundState === "video"
                ? background.imageUrl : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: false
    }
    // Made only for a video background: once the scene graph draws a video output, the media
    // framework makes an OpenGL context of its own current on a thread of its own, beside the
    // windows' drawing, and a software rasteriser must not be driven from two threads at once.
    Loader {
        id: output
        anchors.fill: parent
        active: background.backgroundState === "video"
        visible: background.backgroundState === "video" && background.videoPlaying
        sourceComponent: VideoOutput { fillMode: VideoOutput.PreserveAspectCrop }
    }
    Component {
        id: playerComponent
        FilePlayer {
            videoOutput: output.item
            loops: FilePlayer.Infinite
            Component.onCompleted: play()
        }
    }
}
