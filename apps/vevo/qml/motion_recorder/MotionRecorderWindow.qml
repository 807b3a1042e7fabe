// The motion recorder of one scene window: the model to record, recording (live or driven by a
// video file), smoothing, the parameters with their export checks and play buttons, the playback
// timeline, the graph of the shown parameter and saving as a motion file.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import "../controls"

Window {
    id: window

    // The scene window's motion recorder context.
    property var ctx: null
    // The parameter list row whose graph is shown; -1 for none.
    property int selectedParameterIndex: -1
    readonly property bool idleWithData: !!ctx && !ctx.recording && ctx.hasData
    readonly property var parameters: ctx ? ctx.parameterList : null
    property alias timelineVisible: timeline.visible

    // "MM:SS", or "MM:SS:FF" with the frame within the second at the animation frame rate.
    function formatTime(totalMs, showFrames) {
        const two = n => (n < 10 ? "0" : "") + n
        const minutes = Math.floor(totalMs / 60000)
        const seconds = Math.floor((totalMs % 60000) / 1000)
        let text = two(minutes) + ":" + two(seconds)
        if (showFrames) {
            const fps = ctx ? ctx.animationFps : 30
            text += ":" + two(Math.floor((totalMs % 1000) * fps / 1000))
        }
        return text
    }

    // A drop carries exactly one file of a media suffix, written in lower case.
    function acceptsDrop(urls) {
        if (!urls || urls.length !== 1)
            return false
        const text = urls[0].toString()
        return [".mp4", ".mov", ".avi", ".mp3", ".wav", ".m4a", ".mkv"].some(suffix => text.endsWith(suffix))
    }

    function showParameter(row) {
        selectedParameterIndex = row
        parameterList.currentIndex = row
    }

    function resetShownParameter() {
        showParameter(parameters && parameters.rowCount() > 0 ? 0 : -1)
    }

    // The play-all button and each row's play button: stop while that playback shows, else play.
    function togglePlayback(row) {
        const showing = timeline.visible && ctx.playingDisplayIndex === row
        if (showing) {
            ctx.seekToStart()
            if (ctx.playing)
                ctx.stopPlayback()
            else
                ctx.resetAllParameters()
            return
        }
        if (row < 0) {
            ctx.playAll()
        } else {
            ctx.play(row)
            showParameter(row)
        }
        timeline.visible = true
    }

    function closeDown() {
        if (!ctx)
            return
        if (ctx.recording)
            ctx.stop()
        if (timeline.visible) {
            if (ctx.playing)
                ctx.stopPlayback()
            else
                ctx.resetAllParameters()
        }
    }

    minimumWidth: 720
    minimumHeight: 440
    width: 800
    height: 560
    title: qsTr("アニメーションデータ作成")
    color: SLStyle.backgroundColor
    flags: SLStyle.windowFlags

    onClosing: closeDown()
    Component.onCompleted: resetShownParameter()

    Connections {
        target: window.ctx ?? null
        function onSelectedModelIdChanged(id) {
            modelBox.currentIndex = modelBox.indexOfValue(id)
            window.resetShownParameter()
        }
        function onPlaybackStopped() { timeline.visible = false }
        function onAllParametersResetted() { timeline.visible = false }
    }

    DropArea {
        objectName: "dropArea"
        anchors.fill: parent
        onEntered: drag => { drag.accepted = window.acceptsDrop(drag.urls) }
        onDropped: drop => {
            if (window.acceptsDrop(drop.urls))
                window.ctx.setVideoUrl(drop.urls[0])
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        // Title row and the physics menu.
        RowLayout {
            Layout.fillWidth: true
            SLText { text: window.title; font.pixelSize: SLStyle.fontExtraBig; font.bold: true; Layout.fillWidth: true }
            SLButton {
                objectName: "menuButton"
                text: "⋯"
                onClicked: physicsMenu.open()
                SLMenu {
                    id: physicsMenu
                    MenuItem {
                        objectName: "physicsItem"
                        text: window.ctx && window.ctx.exportPhysicsParameters ? qsTr("物理演算パラメータを非表示")
                                                                              : qsTr("物理演算パラメータを表示")
                        onTriggered: window.ctx.exportPhysicsParameters = !window.ctx.exportPhysicsParameters
                    }
                }
            }
        }

        // Model, recording and video file.
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            SLText { text: qsTr("対象モデル:") }
            SLComboBox {
                id: modelBox
                objectName: "modelBox"
                Layout.preferredWidth: Math.max(180, implicitWidth)
                model: window.ctx ? window.ctx.modelList : null
                textRole: "name"
                valueRole: "modelId"
                enabled: !!window.ctx && !window.ctx.recording
                Component.onCompleted: if (window.ctx) currentIndex = indexOfValue(window.ctx.selectedModelId)
                onActivated: {
                    window.ctx.selectModel(currentValue)
                    window.resetShownParameter()
                }
            }
            SLButton {
                objectName: "recordButton"
                text: window.ctx && window.ctx.recording ? qsTr("停止") : qsTr("録画")
                enabled: !!window.ctx
                onClicked: window.ctx.recording ? window.ctx.stop() : window.ctx.start()
            }
            SLText {
                objectName: "recordingText"
                visible: !!window.ctx && window.ctx.recording
                color: SLStyle.runningColor
                text: "● " + qsTr("録画中") + " " + window.formatTime(window.ctx ? window.ctx.recordingElapsedTimeMs : 0, false)
            }
            SLButton {
                objectName: "fileButton"
                text: qsTr("ファイル読み込み")
                enabled: !!window.ctx && !window.ctx.recording
                onClicked: window.ctx.selectVideoPath()
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 24
                SLText {
                    objectName: "videoDescription"
                    anchors { left: parent.left; right: muteButton.left; verticalCenter: parent.verticalCenter }
                    elide: Text.ElideMiddle
                    text: window.ctx ? window.ctx.videoDescription : ""
                }
                SLButton {
                    id: muteButton
                    objectName: "muteButton"
                    anchors { right: removeButton.left; verticalCenter: parent.verticalCenter }
                    width: 18; height: 18
                    padding: 0
                    visible: !!window.ctx && window.ctx.videoHasAudio
                    text: window.ctx && window.ctx.muted ? "×" : "♪"
                    onClicked: window.ctx.muted = !window.ctx.muted
                }
                SLButton {
                    id: removeButton
                    objectName: "removeVideoButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: 18; height: 18
                    radius: 9
                    padding: 0
                    visible: !!window.ctx && window.ctx.videoDescription.length > 0
                    text: "×"
                    onClicked: window.ctx.videoPath = ""
                }
            }
        }

        // Smoothing.
        RowLayout {
            Layout.fillWidth: true
            SLText { text: qsTr("スムージング:") }
            SLInputSlider {
                objectName: "smoothingSlider"
                Layout.fillWidth: true
                value: window.ctx ? window.ctx.smoothing : 0
                onMoved: window.ctx.smoothing = value
            }
            SLTextField {
                objectName: "smoothingField"
                implicitWidth: 56
                implicitHeight: 30
                externalText: window.ctx ? window.ctx.smoothing.toFixed(2) : ""
                validator: DoubleValidator { bottom: 0.0; top: 1.0; decimals: 2; notation: DoubleValidator.StandardNotation }
                onEditingFinished: window.ctx.smoothing = Math.min(1, Math.max(0, Number(text)))
            }
        }

        // Parameters and timeline on the left, the graph on the right.
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            ColumnLayout {
                Layout.preferredWidth: 200
                Layout.maximumWidth: 200
                Layout.fillHeight: true

                RowLayout {
                    Layout.fillWidth: true
                    SLCheckBox {
                        objectName: "checkAllBox"
                        checked: !!window.parameters && window.parameters.hasAnyChecked
                        onClicked: window.parameters.setAllChecked(checked)
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("すべてのパラメータを書き出し対象に選択/解除")
                    }
                    SLText { text: qsTr("パラメータ"); font.bold: true; Layout.fillWidth: true }
                    SLButton {
                        objectName: "playAllButton"
                        text: timeline.visible && window.ctx.playingDisplayIndex < 0 ? "■" : "▶"
                        enabled: window.idleWithData
                        onClicked: window.togglePlayback(-1)
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("録画したモーションを再生/停止")
                    }
                }

                SLListView {
                    id: parameterList
                    objectName: "parameterList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: window.parameters
                    ScrollBar.vertical: SLScrollBar {}
                    delegate: Rectangle {
                        id: row
                        required property int index
                        required property var model
                        width: ListView.view.width
                        height: 30
                        color: index === window.selectedParameterIndex ? "#4A90E2" : rowMouse.containsMouse ? "#2A2A2A" : "transparent"
                        MouseArea {
                            id: rowMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: window.showParameter(row.index)
                        }
                        RowLayout {
                            anchors.fill: parent
                            spacing: 2
                            SLCheckBox {
                                objectName: "parameterCheck"
                                checked: row.model.checked === undefined ? true : row.model.checked
                                onClicked: row.model.checked = checked
                            }
                            SLText {
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                text: row.model.name ? row.model.name : row.model.parameterId
                            }
                            SLButton {
                                objectName: "parameterPlayButton"
                                implicitWidth: 28
                                text: timeline.visible && window.ctx.playingDisplayIndex === row.index ? "■" : "▶"
                                enabled: window.idleWithData
                                onClicked: window.togglePlayback(row.index)
                            }
                        }
                    }
                }

                ColumnLayout {
                    id: timeline
                    objectName: "timeline"
                    Layout.fillWidth: true
                    visible: false
                    SLText { text: qsTr("タイムライン"); font.bold: true }
                    RowLayout {
                        component TimelineButton: SLButton {
                            implicitHeight: 32
                            implicitWidth: 36
                            enabled: window.idleWithData
                            ToolTip.visible: hovered
                        }
                        TimelineButton { objectName: "toStartButton"; text: "⇤"; ToolTip.text: qsTr("先頭に戻る"); onClicked: window.ctx.seekToStart() }
                        TimelineButton { objectName: "backButton"; text: "◀"; ToolTip.text: qsTr("1フレーム前に戻る"); onClicked: window.ctx.stepBackward() }
                        TimelineButton {
                            objectName: "timelinePlayButton"
                            text: window.ctx && window.ctx.playing ? "❚❚" : "▶"
                            ToolTip.text: qsTr("再生/一時停止")
                            onClicked: {
                                if (window.ctx.playing)
                                    window.ctx.pause()
                                else if (window.ctx.playingDisplayIndex >= 0)
                                    window.ctx.play(window.ctx.playingDisplayIndex)
                                else
                                    window.ctx.playAll()
                            }
                        }
                        TimelineButton { objectName: "forwardButton"; text: "▶|"; ToolTip.text: qsTr("1フレーム進む"); onClicked: window.ctx.stepForward() }
                        TimelineButton { objectName: "toEndButton"; text: "⇥"; ToolTip.text: qsTr("末尾に移動"); onClicked: window.ctx.seekToEnd() }
                    }
                    SLText {
                        objectName: "positionText"
                        font.pixelSize: 18
                        text: window.formatTime(window.ctx ? window.ctx.playbackPositionMs : 0, true)
                    }
                    RowLayout {
                        SLText { text: qsTr("速度:") }
                        SLInputSlider {
                            objectName: "speedSlider"
                            Layout.fillWidth: true
                            from: 0.1
                            to: 5.0
                            value: window.ctx ? window.ctx.playbackSpeed : 1
                            onMoved: window.ctx.playbackSpeed = value
                        }
                        SLTextField {
                            id: speedField
                            objectName: "speedField"
                            // Room for the largest speed, "500%", in the font the field ends up with (a
                            // measure is no binding of its own, so the font is read to follow it).
                            implicitWidth: {
                                void speedMetrics.font
                                return Math.ceil(speedMetrics.advanceWidth("500%")) + leftPadding + rightPadding + 2
                            }
                            FontMetrics { id: speedMetrics; font: speedField.font }
                            externalText: window.ctx ? Math.round(window.ctx.playbackSpeed * 100) + "%" : ""
                            validator: RegularExpressionValidator { regularExpression: /^[0-9]{0,3}%?$/ }
                            onEditingFinished: window.ctx.playbackSpeed = Math.min(500, Math.max(10, parseInt(text))) / 100
                        }
                        SLButton {
                            objectName: "loopButton"
                            text: "⟳"
                            highlighted: !!window.ctx && window.ctx.looping
                            onClicked: window.ctx.looping = !window.ctx.looping
                            ToolTip.visible: hovered
                            ToolTip.text: qsTr("ループ再生")
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                SLText {
                    objectName: "graphTitle"
                    font.bold: true
                    text: window.selectedParameterIndex < 0 || !window.parameters ? qsTr("パラメータを選択してください")
                        : window.parameters.name(window.selectedParameterIndex) || window.parameters.id(window.selectedParameterIndex) || qsTr("パラメータ")
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    MotionCanvas {
                        id: graph
                        objectName: "graph"
                        anchors.fill: parent
                        ctx: window.ctx
                        selectedParameterIndex: window.selectedParameterIndex
                        parameterListView: window.parameters
                        timelineVisible: timeline.visible
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: !!window.ctx && window.ctx.recording
                        color: SLStyle.backgroundColor
                        opacity: 0.7
                        BusyIndicator { anchors.centerIn: parent; width: 64; height: 64; running: parent.visible }
                    }
                }
            }
        }

        // Footer.
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 84
            Item { Layout.fillWidth: true }
            SLButton {
                objectName: "closeButton"
                text: qsTr("閉じる")
                onClicked: window.close()
            }
            SLButton {
                objectName: "saveButton"
                text: qsTr("保存")
                enabled: window.idleWithData && !!window.parameters && window.parameters.hasAnyChecked
                onClicked: window.ctx.exportMotionData()
            }
        }
    }
}
