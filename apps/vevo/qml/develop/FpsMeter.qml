import QtQuick

// The rendering rate of one window over its last ten frame swaps, in frames per second.
Text {
    id: meter

    property var target: null
    property real value: 0
    property var stamps: []
    property int position: 0

    text: value.toFixed(2)

    Connections {
        target: meter.target
        function onFrameSwapped() {
            const now = Date.now()
            if (meter.stamps.length < 10) {
                meter.stamps.push(now)
                return
            }
            const then = meter.stamps[meter.position]
            if (then !== now)
                meter.value = 10 * 1000 / (now - then)
            meter.stamps[meter.position] = now
            meter.position = (meter.position + 1) % 10
        }
    }
}
