// The join and room windows over the real collaboration context in rooms of the relay stand-in,
// typed into and clicked as a person does: creating a room leads to the room window with the room's
// id and the typed name (kept through Tab, the send choice and the start button), the name from
// the options is the one a start takes, each invalid field shows its red text and starts nothing,
// ten unknown room ids lock the start, a start while the last session still closes gives [C001],
// the display buttons name themselves on the pointer, and the leave dialog with a scene window
// closed during the room, and a room the relay drops told in the scene window.
import QtQuick
import QtQuick.Controls
import QtTest
import SLContext 1.0
import ".."

Item {
    id: root

    width: 200
    height: 200

    // What the join window needs of the scene window's main view; it keeps where it was asked to
    // place which window.
    QtObject {
        id: mainView
        property var windows: ({})
        property var mainWindow: null
        readonly property var windowTable: ({ "collaborationRoom": { place: "right", top: 30 } })
        property var placed: []
        function place(window, entry) { placed.push({ window: window, entry: entry }) }
        // The scene window's context, which counts the room losses it was asked to tell.
        readonly property QtObject mainContext: QtObject {
            property int roomLossesTold: 0
            function tellRoomLost() { ++roomLossesTold }
        }
    }

    Component {
        id: joinComponent
        CollaborationJoinWindow {
            mainWindow: mainView
        }
    }

    SignalSpy {
        id: mainWindowClose
        signalName: "closeMainWindow"
    }

    TestCase {
        id: test
        name: "CollaborationWindows"
        when: windowShown

        readonly property var ctx: VevoGui.collaboration
        property var joinWindow: null
        // Whether a case ended the relay, which its cleanup then starts afresh.
        property bool relayEnded: false

        function child(parent, name) {
            const found = findChild(parent, name)
            verify(found, name)
            return found
        }

        // A fresh opening of the join window, as the scene window's button makes it.
        function openJoin(create) {
            if (!joinWindow)
                joinWindow = createTemporaryObject(joinComponent, root)
            joinWindow.createRoom = create
            joinWindow.show()
            tryCompare(joinWindow, "visible", true)
            // Keys go to the active window; with no window manager the test activates it.
            joinWindow.requestActivate()
            tryCompare(joinWindow, "active", true)
            waitForItemPolished(joinWindow.contentItem)
            return joinWindow.content
        }

        // A window just shown takes its size a little later; a click before lands outside it.
        function click(item) {
            tryVerify(() => item.visible && item.enabled && item.Window.contentItem
                      && item.Window.contentItem.width > 0, 5000, item.objectName)
            mouseClick(item)
        }

        // Clicks into the field, replaces what it holds with real key presses and leaves it with
        // Tab, as a person does before the next field or button.
        function typeInto(field, text) {
            click(field)
            tryVerify(() => field.activeFocus, 5000, field.objectName)
            keySequence(StandardKey.SelectAll)
            keyClick(Qt.Key_Backspace)
            for (const c of text)
                keyClick(c)
            compare(field.text, text, field.objectName)
            keyClick(Qt.Key_Tab)
            tryVerify(() => !field.activeFocus, 5000, field.objectName)
        }

        function cleanup() {
            if (relayEnded) {
                relayEnded = false
                verify(collaborationTest.restartRelay(), "no fresh relay")
            }
            const room = joinWindow ? joinWindow.content.collaborationRoomWindow : null
            if (room && room.visible) {
                room.closeEnable = true
                room.close()
            }
            if (joinWindow && joinWindow.visible)
                joinWindow.close()
            tryVerify(() => collaborationTest.canStart(), 30000)
        }

        function test_1_invalidFieldsShowTheirRedTextAndStartNothing() {
            const cases = [
                { tab: false, room: "abcdefABCDEF", user: "", shown: "userNameEmpty" },
                { tab: false, room: "abcdefABCDE", user: "cat", shown: "roomIdError" },
                { tab: false, room: "abcdefABCDEFG", user: "cat", shown: "roomIdError" },
                { tab: false, room: "abcdefABCDEF-xx", user: "cat", shown: "roomIdError" },
                { tab: false, room: "abcdefABCDEF", user: "seventeen_letters", shown: "userNameTooLong" },
                { tab: true, room: "", user: "seventeen_letters", shown: "userNameTooLong" },
            ]
            for (const c of cases) {
                const join = openJoin(c.tab)
                if (!c.tab)
                    typeInto(join.roomIdField, c.room)
                typeInto(join.userNameField, c.user)
                click(join.sendModel)
                verify(join.sendModel.checked)
                click(join.startButton)
                verify(child(join, c.shown).visible, c.shown + " for " + c.room + "/" + c.user)
                if (!c.tab)
                    compare(join.roomIdField.text, c.room)
                compare(join.userNameField.text, c.user)
                compare(join.busy, false)
                compare(ctx.collaborating, false)
                joinWindow.close()
            }
            // The tracking choice with no camera and no phone: the drop-down is off and marked.
            const join = openJoin(true)
            typeInto(join.userNameField, "cat")
            click(join.sendTracking)
            verify(join.sendTracking.checked)
            verify(!join.sourceBox.enabled)
            click(join.startButton)
            verify(child(join, "sourceError").visible)
            compare(join.busy, false)
        }

        function test_2_createLeadsToTheRoomWindowWithTheRoomsIdAndLeaving() {
            collaborationTest.setDefaultUserName("")
            const join = openJoin(true)
            // The create tab gives the name field the focus: typing goes there at once.
            tryVerify(() => join.userNameField.activeFocus)
            for (const c of "cat")
                keyClick(c)
            // The radio button and the start button take the focus from the field: the name stays.
            click(join.sendModel)
            compare(join.userNameField.text, "cat")
            compare(join.selectedModelName, ctx.selectedModelName)
            click(join.startButton)
            compare(join.userNameField.text, "cat")
            verify(!child(join, "userNameEmpty").visible)
            tryVerify(() => join.collaborationRoomWindow && join.collaborationRoomWindow.visible, 60000)
            compare(collaborationTest.localUserName(), "cat")
            const room = join.collaborationRoomWindow
            verify(!joinWindow.visible)
            compare(mainView.windows["collaboration"], room)
            // Placed as the scene window's tool windows are, before it showed.
            verify(mainView.placed.some(p => p.window === room && p.entry === mainView.windowTable["collaborationRoom"]),
                   "the room window was placed")
            compare(ctx.roomUiShowing, true)
            compare(ctx.joinUiShowing, false)
            const id = ctx.region === "jp" ? ctx.roomId : ctx.roomId + "-" + ctx.region
            compare(ctx.roomId.length, 12)
            const field = child(room.content, "roomIdField")
            compare(field.text, id)
            compare(field.echoMode, TextInput.Password)
            compare(ctx.userNameSetting, "cat")

            // Lock-all after one row was locked by hand sets every row to the new value.
            collaborationTest.addUsers()
            const users = child(room.content, "userView")
            tryCompare(users, "count", 2)
            waitForItemPolished(room.contentItem)
            click(child(child(room.content, "userRow2"), "lockButton"))
            tryVerify(() => collaborationTest.transformLock(0))
            verify(!collaborationTest.transformLock(1))
            const lockAll = child(room.content, "lockAllButton")
            click(lockAll)
            tryVerify(() => collaborationTest.transformLock(0) && collaborationTest.transformLock(1))
            compare(lockAll.opacity, 1)
            click(lockAll)
            tryVerify(() => !collaborationTest.transformLock(0) && !collaborationTest.transformLock(1))
            // Only a sharing user has display buttons; "Same window" asks for the model and the
            // row shows the download bar.
            verify(!child(child(room.content, "userRow3"), "sameWindowButton").visible)
            // The display buttons, their symbols or names, show their names on the pointer.
            for (const [name, text] of [["sameWindowButton", "同じウィンドウ"], ["newWindowButton", "別ウィンドウ"]]) {
                const button = child(child(room.content, "userRow2"), name)
                mouseMove(button)
                tryVerify(() => button.ToolTip.toolTip.visible && button.ToolTip.toolTip.contentItem.text === text,
                          5000, name + "'s tooltip")
                mouseMove(users, 1, 1)
            }
            click(child(child(room.content, "userRow2"), "sameWindowButton"))
            tryVerify(() => { const bar = findChild(child(room.content, "userRow2"), "progressText"); return bar && bar.visible })
            compare(findChild(child(room.content, "userRow2"), "progressText").text, "0%")

            // The scene window closes during the room: it asks whether to leave, in the question
            // window the scene window asks its questions in; Cancel keeps both.
            mainWindowClose.target = room
            mainWindowClose.clear()
            room.mainWindowClosing()
            tryCompare(room.leaveQuestion, "opened", true)
            verify(!room.leaveDialog.visible)
            compare(room.leaveQuestion.title, room.leaveDialog.title)
            waitForRendering(room.leaveQuestion.host.contentItem)
            mouseClick(child(room.leaveQuestion.footer, "cancelButton"))
            tryCompare(room.leaveQuestion, "visible", false)
            verify(room.visible)
            compare(mainWindowClose.count, 0)
            // A close of the window itself asks too.
            room.close()
            verify(room.visible)
            tryCompare(room.leaveDialog, "opened", true)
            mouseClick(child(room.leaveDialog.footer, "dialogReject"))
            tryCompare(room.leaveDialog, "visible", false)
            // "Leave" after the scene window's close request leaves and closes the scene window.
            room.mainWindowClosing()
            tryCompare(room.leaveQuestion, "opened", true)
            waitForRendering(room.leaveQuestion.host.contentItem)
            mouseClick(child(room.leaveQuestion.footer, "leaveButton"))
            tryCompare(room, "visible", false)
            compare(mainWindowClose.count, 1)
            compare(ctx.roomUiShowing, false)
            compare(mainView.windows["collaboration"], joinWindow)
            tryCompare(ctx, "collaborating", false, 30000)
        }

        function test_3_aStartWhileTheLastSessionClosesGivesC001() {
            // The name from the options stands in the field and survives the first click elsewhere.
            collaborationTest.setDefaultUserName("dog")
            const join = openJoin(true)
            compare(join.userNameField.text, "dog")
            click(join.sendModel)
            compare(join.userNameField.text, "dog")
            collaborationTest.beginConnecting()
            click(join.startButton)
            tryCompare(join.errorDialog, "opened", true)
            compare(join.errorDialog.code, "C001")
            verify(!child(join, "userNameEmpty").visible)
            verify(join.errorDialog.text.startsWith("[C001] "))
            // OK closes the join window: the next attempt is a fresh opening.
            mouseClick(child(join.errorDialog.footer, "dialogAccept"))
            tryCompare(joinWindow, "visible", false)
        }

        // The relay drops the room (it ends): the room window goes, and the scene window is asked
        // to tell the loss once.
        function test_3b_aRoomTheRelayDropsIsToldInTheSceneWindow() {
            const join = openJoin(true)
            typeInto(join.userNameField, "cat")
            click(join.sendModel)
            click(join.startButton)
            tryVerify(() => join.collaborationRoomWindow && join.collaborationRoomWindow.visible, 60000)
            const room = join.collaborationRoomWindow
            compare(mainView.mainContext.roomLossesTold, 0)
            relayEnded = true
            collaborationTest.endRelay()
            tryCompare(room, "visible", false, 60000)
            compare(mainView.mainContext.roomLossesTold, 1)
            compare(ctx.roomUiShowing, false)
        }

        function test_4_tenUnknownRoomIdsLockTheStart() {
            for (let attempt = 1; attempt <= 11; ++attempt) {
                const join = openJoin(false)
                typeInto(join.roomIdField, "zzzzzzzzzzzz")
                typeInto(join.userNameField, "cat")
                click(join.sendModel)
                click(join.startButton)
                tryCompare(join.errorDialog, "opened", true, 60000)
                if (attempt < 10) {
                    compare(join.errorDialog.code, "C103", "attempt " + attempt)
                    compare(ctx.tooManyTrials, false)
                } else {
                    compare(join.errorDialog.code, "", "attempt " + attempt)
                    verify(join.errorDialog.text.indexOf("3") >= 0)
                    compare(ctx.tooManyTrials, true)
                }
                mouseClick(child(join.errorDialog.footer, "dialogAccept"))
                tryCompare(joinWindow, "visible", false)
                tryVerify(() => collaborationTest.canStart(), 30000)
            }
        }
    }
}
