// The about window over the real about context: its size and title, the version, the licence
// panels folded at first and opened to the text the build copied among the resources.
import QtQuick
import QtTest
import SLContext 1.0
import ".."

Item {
    id: root

    AboutWindow {
        id: window
    }

    TestCase {
        name: "AboutWindow"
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
            window.show()
            verify(waitForRendering(window.contentItem))
        }

        function test_showsTheVersionInAWindowOfItsSize() {
            compare(window.width, 392)
            compare(window.minimumWidth, 392)
            compare(window.height, 450)
            compare(window.title, "About " + Qt.application.name)
            compare(findNamed(window.contentItem, "versionText").text, VevoGui.aboutContext.detailVersion)
            verify(findNamed(window.contentItem, "aboutQtButton"))
        }

        function test_aPanelOpensToItsLicenceText() {
            const panel = findNamed(window.contentItem, "libarchivePanel")
            verify(panel)
            verify(!panel.expanded)
            verify(panel.licence.indexOf("libarchive") >= 0)
            const area = findNamed(panel, "licenceArea")
            verify(!area.visible)
            mouseClick(findNamed(panel, "panelHeader"))
            verify(panel.expanded)
            verify(area.visible)
            compare(area.height, 300)
            compare(findNamed(panel, "licenceText").text, panel.licence)
        }
    }
}
