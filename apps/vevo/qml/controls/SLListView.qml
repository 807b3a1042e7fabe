// A list view that tells when it scrolls vertically.
import QtQuick

ListView {
    readonly property bool scrollingY: movingVertically

    clip: true
    boundsBehavior: Flickable.StopAtBounds
}
