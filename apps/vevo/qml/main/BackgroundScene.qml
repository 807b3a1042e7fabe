// The background under the model layers: a colour, an image cropped to fill, or a looping video.
// Switching from an image to a video keeps the image until the video plays.
import QtQuick
import QtMultimedia

Item {
    id: background

    property string backgroundState: "image"
    property color backgroundColor: "black"
    property url imageUrl
    property url videoUrl
    readonly property bool videoPlaying: player.playbackState === MediaPlayer.PlayingState

    // A video stopped or loaded: the background window may drop the files it meant to remove.
    signal videoChanged()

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
    MediaPlayer {
        id: player
        videoOutput: output.item
        loops: MediaPlayer.Infinite
        source: background.backgroundState === "video" ? background.videoUrl : ""
        onSourceChanged: {
            background.videoChanged()
            if (String(player.source).length > 0)
                play()
            else
                stop()
        }
    }
}
