// The join window's logic: reads and checks the fields, starts a session through the context,
// and answers the results of the current session: the room window on success, an error dialog
// otherwise. Its handlers are off while the window is closed, so that a hidden join window of
// another scene window never opens a room window.
import QtQuick
import QtQuick.Controls.Basic
import SLContext 1.0
import "../controls"

CollaborationJoinForm {
    id: join

    readonly property var collabCtx: VevoGui.collaboration
    property var joinWindow: null
    property var mainView: null
    property var collaborationRoomWindow: null
    property alias connections: connections
    readonly property var serverNames: ({
        "asia": qsTr("アジア"), "au": qsTr("オーストラリア"), "cae": qsTr("カナダ（東）"),
        "cn": qsTr("中国本土"), "eu": qsTr("ヨーロッパ"), "hk": qsTr("香港"), "in": qsTr("インド"),
        "jp": qsTr("日本"), "za": qsTr("南アフリカ"), "sa": qsTr("南米"), "kr": qsTr("韓国"),
        "tr": qsTr("トルコ"), "uae": qsTr("アラブ首長国連邦"), "us": qsTr("アメリカ（東）"),
        "usw": qsTr("アメリカ（西）"), "ussc": qsTr("アメリカ（南中部）"), "ru": qsTr("ロシア"),
        "rue": qsTr("ロシア（東）")
    })
    readonly property string failedText: qsTr("入室に失敗しました。一度切断しますので、再度お試しください。")
    readonly property string fullRoomText: qsTr("入室に失敗しました。部屋の人数が上限を超えています。")
    readonly property string lockText: qsTr("存在しないルームIDが一定回数連続して入力されたため、コラボ機能の使用が3分間ロックされます。<br/>時間を空けて再度お試しください。")

    signal close()

    function opened() {
        connections.enabled = true
        if (collabCtx && !collabCtx.joinUiShowing && !collabCtx.roomUiShowing)
            collabCtx.startSession()
        if (collabCtx)
            collabCtx.joinUiShowing = true
        if (mainView)
            mainView.windows["collaboration"] = joinWindow
        if (createRoom)
            userNameField.forceActiveFocus()
    }

    function closed() {
        connections.enabled = false
        busy = false
        if (collabCtx)
            collabCtx.joinUiShowing = false
    }

    function showError(code, text, title) {
        errorDialog.code = code
        errorDialog.title = title ?? qsTr("エラー")
        errorDialog.text = code.length > 0 ? "[" + code + "] " + text : text
        errorDialog.open()
        busy = false
    }

    function start() {
        console.log("User: Try to start collaboration")
        const parts = roomIdField.text.trim().split("-")
        const roomId = createRoom ? "" : parts[0]
        const region = !createRoom && parts.length > 1 ? parts[1] : "jp"
        console.log("room id", roomId, "region", region)
        userNameEmpty = userNameField.text.length === 0
        roomIdInvalid = !createRoom && (roomId.length !== 12 || collabCtx.regionList.indexOf(region) < 0)
        sourceInvalid = sendTracking.checked && sourceBox.currentIndex < 0
        if (roomIdInvalid)
            console.log("Invalid Room ID", roomIdField.text, roomIdField.text.length)
        if (userNameEmpty || userNameTooLong || roomIdInvalid || sourceInvalid)
            return
        if (!createRoom)
            collabCtx.region = region
        if (!collabCtx.canStart()) {
            console.log("Failed to start!! Invalid state!!")
            collabCtx.reset()
            showError("C001", failedText)
            return
        }
        if (collabCtx.tooManyTrials) {
            showError("", lockText)
            return
        }
        collabCtx.sourceIndex = sendModel.checked ? -1 : sourceBox.currentIndex
        const modelId = sendModel.checked ? collabCtx.selectedModelId : -1
        if (collabCtx.startCollaboration(roomId, userNameField.text, collabCtx.sourceIndex, modelId)) {
            busy = true
            console.log("collaboration starting")
        } else {
            console.log("Failed to start collaboration!!")
        }
    }

    function openRoomWindow() {
        if (!collaborationRoomWindow) {
            const component = Qt.createComponent("CollaborationRoomWindow.qml")
            if (component.status !== Component.Ready) {
                console.warn("Error creating object", component.errorString())
                return
            }
            collaborationRoomWindow = component.createObject(mainView ? mainView.mainWindow : null,
                                                             { collabCtx: collabCtx, joinWindow: joinWindow, mainView: mainView })
            if (!collaborationRoomWindow) {
                console.warn("Error creating object", component.errorString())
                return
            }
            if (mainView && mainView.mainWindow)
                collaborationRoomWindow.closeMainWindow.connect(mainView.mainWindow.close)
        }
        if (mainView)
            mainView.windows["collaboration"] = collaborationRoomWindow
        // Placed as the scene window places its tool windows, clear of its menu buttons.
        if (mainView && !collaborationRoomWindow.visible)
            mainView.place(collaborationRoomWindow, mainView.windowTable["collaborationRoom"])
        collaborationRoomWindow.prepare()
        collaborationRoomWindow.show()
        collaborationRoomWindow.raise()
        busy = false
        close()
    }

    createRoom: joinWindow ? joinWindow.createRoom : true
    maxUserName: collabCtx ? collabCtx.maxUserName : 16
    userNameTooLong: userNameField.text.length > maxUserName
    selectedModelName: collabCtx ? collabCtx.selectedModelName : ""

    createTab.onClicked: joinWindow.createRoom = true
    joinTab.onClicked: joinWindow.createRoom = false
    roomIdEye.onClicked: roomIdShown = !roomIdShown
    roomIdArea.onClicked: (mouse) => pasteMenu.popup(roomIdArea, mouse.x, mouse.y)
    pasteItem.onTriggered: roomIdField.paste()
    roomIdField.externalText: collabCtx ? collabCtx.defaultRoomId : ""
    userNameField.externalText: collabCtx ? collabCtx.userNameSetting : ""

    serverBox.model: collabCtx ? collabCtx.regionList.map(code => serverNames[code] ?? code) : []
    serverBox.currentIndex: collabCtx ? collabCtx.regionList.indexOf(collabCtx.region) : -1
    serverBox.onActivated: (index) => collabCtx.region = collabCtx.regionList[index]

    sourceBox.model: collabCtx ? collabCtx.sourceList : null
    sourceBox.enabled: sendTracking.checked && sourceBox.count > 0
    sourceBox.currentIndex: collabCtx ? collabCtx.sourceIndex : -1

    startButton.enabled: !(sendModel.checked && (!collabCtx || collabCtx.selectedModelId === -1))
    startButton.onClicked: start()
    cancelButton.onClicked: close()
    busyArea.onClicked: console.log("join window is busy")
    errorDialog.onAccepted: close()

    Connections {
        id: connections
        target: join.collabCtx
        enabled: false
        function onStarted() {
            console.log("collaboration started")
            join.openRoomWindow()
        }
        function onStartFailed() { console.log("startFailed"); join.showError("C000", qsTr("入室に失敗しました。ID等確認の上、再度お試しください。")) }
        function onStartFailedToJoin() { console.log("startFailedToJoin"); join.showError("C100", join.failedText) }
        function onStartFailedToCreate() { console.log("startFailedToCreate"); join.showError("C101", join.failedText) }
        function onStartFailedToRoom() { console.log("startFailedToRoom"); join.showError("C102", join.failedText) }
        function onStartFailedToRoomIdNotExists() {
            console.log("startFailedToRoomIdNotExists")
            if (join.collabCtx.tooManyTrials)
                join.showError("", join.lockText)
            else
                join.showError("C103", qsTr("ルームIDが存在しません。"))
        }
        function onStartFailedToRoomIdExists() { console.log("startFailedToRoomIdExists"); join.showError("C104", qsTr("入室に失敗しました。再度お試しください。")) }
        function onStartFailedToNoServer() {
            console.log("startFailedToNoServer")
            join.showError("C200", qsTr("接続に失敗しました。ネットワーク接続を確認して再度お試しください。"), qsTr("接続エラー"))
        }
        function onStartFailedToMaxServerUser() { console.log("startFailedToMaxServerUser"); join.showError("C201", join.fullRoomText) }
        function onStartFailedToMaxRoomUser() { console.log("startFailedToMaxRoomUser"); join.showError("", join.fullRoomText) }
    }
}
