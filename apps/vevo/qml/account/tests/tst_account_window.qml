// The account window over a stand-in account context: its size and texts, the user's id, and
// what each control asks of the context.
import QtQuick
import QtTest
import SLContext 1.0
import ".."

Item {
    id: root

    AccountManagementWindow {
        id: window
    }

    TestCase {
        name: "AccountWindow"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function init() {
            VevoGui.account.userName = "abc"
            VevoGui.account.userId = "42"
            VevoGui.account.savePasswordEnabled = true
            VevoGui.account.accountUpdateBusy = false
            VevoGui.account.calls = []
            window.show()
            verify(waitForRendering(window.contentItem))
        }

        function test_showsTheUserAndTheWindowsSize() {
            compare(window.width, 395)
            compare(window.height, 360)
            compare(window.minimumWidth, 395)
            compare(window.title, "selvo アカウント")
            const link = findNamed(window.contentItem, "userNameLink")
            compare(link.text, "abc ( ID:42 )")
            VevoGui.account.userId = ""
            compare(link.text, "abc")
        }

        function test_eachControlAsksTheContext() {
            const content = window.contentItem
            mouseClick(findNamed(content, "userNameMouseArea"))
            mouseClick(findNamed(content, "updateButton"))
            compare(VevoGui.account.calls, ["openAccountSettings", "updateAccount"])

            const box = findNamed(content, "savePasswordCheckBox")
            verify(box.checked)
            mouseClick(box)
            compare(VevoGui.account.savePasswordEnabled, false)

            VevoGui.account.accountUpdateBusy = true
            verify(findNamed(content, "busyCover").visible)
            VevoGui.account.accountUpdateBusy = false
            verify(!findNamed(content, "busyCover").visible)

            mouseClick(findNamed(content, "logOutButton"))
            compare(VevoGui.account.calls, ["openAccountSettings", "updateAccount", "logOut"])
            tryVerify(() => !window.visible)
        }
    }
}
