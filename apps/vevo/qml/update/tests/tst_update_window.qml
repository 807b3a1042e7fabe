// The update window and the main view's update offer over the real updater context, the
// maintenance tool stand-in (2.5.1 installed, 2.5.2 offered) and the documentation stand-in.
import QtQuick
import QtQuick.Window
import QtTest
import ".."

Item {
    id: root

    UpdateWindow {
        id: window
        context: updaterContext
    }

    // The main view as the offer sees it: a window opener that counts its openings.
    Item {
        id: mainView
        property var windows: ({})
        property var mainWindow: Window.window
        property var mainContext: null
        property int opened: 0
        function openWindow(key, properties) {
            ++opened
            if (!windows[key])
                windows[key] = updateComponent.createObject(root, properties)
            windows[key].show()
            return windows[key]
        }
    }
    Component {
        id: updateComponent
        UpdateWindow {}
    }

    TestCase {
        name: "UpdateWindow"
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

        function test_sizesTitleAndHistory() {
            window.show()
            compare(window.width, 600)
            compare(window.height, 600)
            compare(window.minimumWidth, 480)
            compare(window.minimumHeight, 400)
            compare(window.title, "アップデート情報")
            compare(window.modality, Qt.ApplicationModal)
            tryVerify(() => updaterContext.latestChangeHistory.length > 0, 30000)
            const area = findNamed(window.contentItem, "historyArea")
            verify(area.text.indexOf("2.5.2") >= 0)
            verify(area.text.indexOf("Windows") < 0)
            compare(area.placeholderText, "ここにはアップデート情報が表示されます。")
            window.close()
        }

        function test_downloadButtonWhileInPlaceUpdatesAreOff() {
            window.show()
            verify(!window.updateControlsVisible)
            verify(!findNamed(window.contentItem, "skipButton").visible)
            verify(!findNamed(window.contentItem, "statusText").visible)
            const download = findNamed(window.contentItem, "downloadButton")
            verify(download.visible)
            harness.clearOpenedUrls()
            mouseClick(download)
            compare(harness.openedUrls(), ["https://vevo.selvo.example/download?utm_source=vevo&utm_medium=app&utm_campaign=update"])
            window.close()
        }

        function test_offerOpensForANewVersionUnlessSkipped() {
            const offer = Qt.createComponent("../UpdateOffer.qml").createObject(root, { mainView: mainView })
            verify(offer)
            offer.settings.skipVersion = ""
            tryVerify(() => updaterContext.latestVersionAvailable, 30000)
            compare(updaterContext.latestVersion, "2.5.2")
            tryVerify(() => mainView.opened >= 1)
            verify(offer.available)
            const shown = mainView.windows["update"]
            verify(shown.visible)
            compare(shown.context, updaterContext)
            shown.skipButtonClicked()
            compare(offer.settings.skipVersion, "2.5.2")
            verify(!shown.visible)
            const count = mainView.opened
            offer.offerIfNew()
            compare(mainView.opened, count)
            // The menu still opens it.
            offer.open()
            compare(mainView.opened, count + 1)
            shown.close()
            offer.destroy()
        }
    }
}
