import QtQuick

// The information item in a window of its own.
Window {
    width: 400
    height: 400

    InfoStandalone { anchors.fill: parent }
}
