// The graph of one parameter: its recorded points and fitted segments over time, its range, the
// playback indicator (dragged or clicked to seek) and the horizontal zoom.
import QtQuick
import "../controls"

MotionCanvasForm {
    id: graph

    property var ctx: null
    property var parameterListView: null
    property int selectedParameterIndex: -1
    property bool timelineVisible: false
    property var graphDataOriginal: []
    property var graphDataBezier: []
    readonly property real baseWidth: flick.width
    readonly property real timeScale: zoomSlider.value

    // The data's time and value ranges, with the margins the painting adds.
    property real maxTime: 0
    property real timeRange: 1
    property real minValue: 0
    property real valueRange: 1
    readonly property bool hasPoints: graphDataOriginal.length > 0
    readonly property real baseContent: (maxTime + 16) / 1000 * 200

    contentWidth: {
        const low = Math.min(baseContent, baseWidth)
        const high = Math.max(baseContent, baseWidth)
        return low + (high - low) * timeScale
    }
    zoomRow.visible: hasPoints || graphDataBezier.length > 0

    function refresh() {
        if (ctx && selectedParameterIndex >= 0) {
            graphDataOriginal = ctx.getParameterDataOriginal(selectedParameterIndex)
            graphDataBezier = ctx.smoothing > 0 ? ctx.getParameterDataBezier(selectedParameterIndex) : []
        } else {
            graphDataOriginal = []
            graphDataBezier = []
        }
        computeRanges()
        canvas.requestPaint()
    }

    function computeRanges() {
        let tMax = 0
        let vMin = Infinity
        let vMax = -Infinity
        for (const p of graphDataOriginal) {
            tMax = Math.max(tMax, p.time)
            vMin = Math.min(vMin, p.value)
            vMax = Math.max(vMax, p.value)
        }
        for (const s of graphDataBezier) {
            tMax = Math.max(tMax, s.startTime, s.endTime)
            vMin = Math.min(vMin, s.startValue, s.endValue)
            vMax = Math.max(vMax, s.startValue, s.endValue)
        }
        if (parameterListView && selectedParameterIndex >= 0) {
            vMin = Math.min(vMin, parameterListView.min(selectedParameterIndex))
            vMax = Math.max(vMax, parameterListView.max(selectedParameterIndex))
        }
        if (!isFinite(vMin) || !isFinite(vMax)) {
            vMin = 0
            vMax = 0
        }
        if (vMin === vMax) {
            vMin -= 1
            vMax += 1
        }
        maxTime = tMax
        const span = vMax - vMin
        timeRange = Math.max(tMax, 1) + 16
        minValue = vMin - span * 0.05
        valueRange = span * 1.1
        let labels = []
        for (let i = 0; i <= 5; ++i)
            labels.push((minValue + i / 5 * valueRange).toFixed(2))
        valueAxis.labels = labels
        let ticks = []
        const axisEnd = tMax > 0 ? tMax : 1
        for (let t = 0; t <= axisEnd; t += 1000)
            ticks.push({ x: t / timeRange * canvas.width, text: (t / 1000).toFixed(1) + "s" })
        timeAxis.labels = ticks
    }

    function xOf(time) { return time / timeRange * canvas.width }
    function yOf(value) { return canvas.height - (value - minValue) / valueRange * canvas.height }

    // The indicator shows only with the timeline and some time range to place it in.
    readonly property real indicatorRange: hasPoints ? timeRange : (ctx && ctx.durationMs > 0 ? ctx.durationMs : 0)
    indicator.visible: timelineVisible && indicatorRange > 0
    indicator.x: indicatorRange > 0 ? (ctx ? ctx.playbackPositionMs : 0) / indicatorRange * canvas.width - indicator.width / 2 : 0

    function followIndicator() {
        if (!indicator.visible)
            return
        const x = indicator.x + indicator.width / 2
        if (x - flick.contentX < 10)
            flick.contentX = 0
        else if (ctx && ctx.playing && x - flick.contentX > flick.width * 0.9)
            flick.contentX = Math.max(0, Math.min(x - flick.width / 2, flick.contentWidth - flick.width))
    }

    function seekAt(x) {
        if (!ctx || !ctx.hasData || !hasPoints)
            return
        const position = Math.round(x / canvas.width * timeRange)
        ctx.seekTo(Math.max(0, Math.min(position, timeRange)))
    }

    onSelectedParameterIndexChanged: refresh()
    onWidthChanged: computeRanges()
    Component.onCompleted: refresh()

    Connections {
        target: graph.ctx ?? null
        function onHasDataChanged() { graph.refresh() }
        function onSmoothingChanged() { graph.refresh() }
        function onPlaybackPositionMsChanged() { graph.followIndicator() }
    }

    // Keeps the indicator (or the left edge) in place on screen when the zoom changes.
    property real anchorFraction: 0
    property real anchorScreenX: 0
    onContentWidthChanged: {
        if (flick.contentWidth <= flick.width) {
            flick.contentX = 0
            return
        }
        const target = anchorFraction * flick.contentWidth - anchorScreenX
        flick.contentX = Math.max(0, Math.min(target, flick.contentWidth - flick.width))
        canvas.requestPaint()
        computeRanges()
    }
    function rememberAnchor() {
        if (indicator.visible) {
            const x = indicator.x + indicator.width / 2
            anchorFraction = x / Math.max(1, flick.contentWidth)
            anchorScreenX = x - flick.contentX
        } else {
            anchorFraction = flick.contentX / Math.max(1, flick.contentWidth)
            anchorScreenX = 0
        }
    }
    zoomSlider.onMoved: rememberAnchor()
    zoomOutButton.onClicked: {
        rememberAnchor()
        zoomSlider.value = Math.max(0, zoomSlider.value - 0.1)
    }
    zoomInButton.onClicked: {
        rememberAnchor()
        zoomSlider.value = Math.min(1, zoomSlider.value + 0.1)
    }

    indicatorArea.onPressed: mouse => seekAt(indicator.x + mouse.x + indicatorArea.anchors.margins)
    indicatorArea.onPositionChanged: mouse => {
        if (indicatorArea.pressed)
            seekAt(indicator.mapToItem(canvas, mouse.x, 0).x)
    }
    canvasArea.onClicked: mouse => {
        if (indicator.visible)
            seekAt(mouse.x)
    }

    canvas.onPaint: {
        const c = canvas.getContext("2d")
        const w = canvas.width
        const h = canvas.height
        c.reset()
        if (!hasPoints) {
            c.fillStyle = "#888"
            c.font = "14px sans-serif"
            c.textAlign = "center"
            c.textBaseline = "middle"
            c.fillText("データがありません", w / 2, h / 2)
            return
        }
        c.strokeStyle = "#333"
        c.lineWidth = 1
        c.beginPath()
        for (let t = 0; t <= timeRange; t += 1000) {
            c.moveTo(xOf(t), 0)
            c.lineTo(xOf(t), h)
        }
        for (let i = 0; i <= 10; ++i) {
            c.moveTo(0, i / 10 * h)
            c.lineTo(w, i / 10 * h)
        }
        c.stroke()
        if (parameterListView && selectedParameterIndex >= 0) {
            c.strokeStyle = SLStyle.noteTextColor
            c.lineWidth = 2
            for (const v of [parameterListView.min(selectedParameterIndex), parameterListView.max(selectedParameterIndex)]) {
                const y = yOf(v)
                if (y >= 0 && y <= h) {
                    c.beginPath()
                    c.moveTo(0, y)
                    c.lineTo(w, y)
                    c.stroke()
                }
            }
        }
        const dot = (x, y) => {
            c.beginPath()
            c.arc(x, y, 3, 0, 2 * Math.PI)
            c.fill()
        }
        const smoothed = ctx && ctx.smoothing > 0
        c.beginPath()
        c.strokeStyle = smoothed ? SLStyle.noteTextColor : SLStyle.accentColor
        c.lineWidth = smoothed ? 1.5 : 2
        graphDataOriginal.forEach((p, i) => i === 0 ? c.moveTo(xOf(p.time), yOf(p.value)) : c.lineTo(xOf(p.time), yOf(p.value)))
        c.stroke()
        c.fillStyle = SLStyle.accentColor
        if (!smoothed) {
            for (const p of graphDataOriginal)
                dot(xOf(p.time), yOf(p.value))
            return
        }
        c.beginPath()
        c.strokeStyle = SLStyle.accentColor
        c.lineWidth = 2
        for (const s of graphDataBezier) {
            c.moveTo(xOf(s.startTime), yOf(s.startValue))
            c.bezierCurveTo(xOf(s.controlTime1), yOf(s.controlValue1), xOf(s.controlTime2), yOf(s.controlValue2),
                            xOf(s.endTime), yOf(s.endValue))
        }
        c.stroke()
        for (const s of graphDataBezier)
            dot(xOf(s.startTime), yOf(s.startValue))
        if (graphDataBezier.length > 0) {
            const last = graphDataBezier[graphDataBezier.length - 1]
            dot(xOf(last.endTime), yOf(last.endValue))
        }
    }
}
