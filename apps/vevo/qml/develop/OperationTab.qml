import QtQuick
import QtQuick.Controls

// Collaboration and scheduling buttons, and the frame-rate and mask-size settings as a number
// field and a slider each.
Item {
    id: page

    // Two to the slider's value, as an integer.
    function powerOfTwo(exponent) {
        return Math.round(Math.pow(2, exponent))
    }

    component SettingRow: Row {
        id: row

        property string label
        property string key
        property int minimum: -2147483647
        property int maximum: 2147483647
        property real sliderFrom: 1
        property real sliderTo: 120
        property real sliderStep: 1
        property bool exponential: false
        readonly property int value: devTools[key] ?? 0

        spacing: 4

        Label {
            width: 100
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
        }
        TextField {
            objectName: row.key + "Field"
            width: 60
            text: row.value
            validator: IntValidator {}
            onEditingFinished: {
                const entered = parseInt(text)
                if (!isNaN(entered))
                    devTools[row.key] = Math.max(row.minimum, Math.min(row.maximum, entered))
                text = Qt.binding(() => row.value)
            }
        }
        Slider {
            objectName: row.key + "Slider"
            width: 240
            from: row.sliderFrom
            to: row.sliderTo
            stepSize: row.sliderStep
            snapMode: row.sliderStep > 0 ? Slider.SnapAlways : Slider.NoSnap
            value: row.exponential ? Math.log2(Math.max(1, row.value)) : row.value
            onMoved: devTools[row.key] = row.exponential ? page.powerOfTwo(value) : Math.round(value)
        }
    }

    Column {
        spacing: 5
        padding: 8

        Button {
            text: "コラボ強制切断"
            onClicked: devTools.forceDisconnect()
        }
        Row {
            spacing: 4
            Button {
                width: height
                text: "-"
                onClicked: devTools.decreaseProcessSchedulingPriority()
            }
            Button {
                width: height
                text: "+"
                onClicked: devTools.increaseProcessSchedulingPriority()
            }
            Button {
                width: height
                text: "⟳"
                onClicked: devTools.reloadProcessSchedulingPriority()
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "ProcessSchedulingPriority: " + devTools.processSchedulingPriority
            }
        }
        SettingRow {
            label: "描画fps"
            key: "animationFps"
            minimum: 1
            maximum: 1000
        }
        SettingRow {
            label: "物理演算fps"
            key: "physicsFps"
            minimum: 1
            maximum: 1000
        }
        SettingRow {
            label: "mask width"
            key: "maskWidth"
            sliderFrom: 6
            sliderTo: 14
            sliderStep: 0
            exponential: true
        }
        SettingRow {
            label: "mask height"
            key: "maskHeight"
            sliderFrom: 6
            sliderTo: 14
            sliderStep: 0
            exponential: true
        }
    }
}
