import QtQuick
import QtQuick.Controls

Item {
    id: page

    property real animationRate: 0
    property real lastTick: 0
    readonly property var headers: ["カテゴリ", "頻度(Hz)", "最新(ms)", "10平均", "100平均", "100最大", "最大"]
    readonly property var roles: ["name", "frequency", "lastDuration", "average10Duration",
        "average100Duration", "maximum100Duration", "maximumDuration"]

    // The rate at which QML animation ticks arrive.
    Timer {
        interval: 1
        repeat: true
        running: page.visible
        onTriggered: {
            const now = Date.now()
            if (page.lastTick > 0 && now > page.lastTick)
                page.animationRate = 1000 / (now - page.lastTick)
            page.lastTick = now
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6

        Row {
            spacing: 4
            Label { text: "Qml window rendering fps:" }
            FpsMeter { target: typeof devTools !== "undefined" ? devTools.currentMainWindow : null }
        }

        Label { text: typeof devTools !== "undefined" ? devTools.cpuUsage : "" }

        Row {
            spacing: 4
            Rectangle {
                width: 300
                height: 20
                border.color: "gray"
                color: "transparent"

                Rectangle {
                    width: page.animationRate
                    height: parent.height
                    color: width < 60 ? "red" : "green"
                }
                Row {
                    Repeater {
                        model: 6
                        Rectangle {
                            width: 50
                            height: 20
                            color: "transparent"
                            border.color: "gray"
                        }
                    }
                }
            }
            Label { text: "QMLアニメーションfps: " + page.animationRate.toFixed(2) + " fps" }
        }

        Row {
            spacing: -1
            Repeater {
                model: page.headers
                Rectangle {
                    width: 80
                    height: 24
                    border.color: "gray"
                    color: "transparent"
                    Label {
                        x: 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                    }
                }
            }
        }

        Column {
            spacing: -1
            Repeater {
                model: typeof devTools !== "undefined" ? devTools.performanceList : null
                Row {
                    id: performanceRow
                    required property var model
                    spacing: -1
                    Repeater {
                        model: page.roles
                        Rectangle {
                            width: 80
                            height: 24
                            border.color: "gray"
                            color: "transparent"
                            Label {
                                x: 4
                                anchors.verticalCenter: parent.verticalCenter
                                text: performanceRow.model[modelData]
                            }
                        }
                    }
                }
            }
        }
    }
}
