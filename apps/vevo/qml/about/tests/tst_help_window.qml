// The help window: its size and title, the panels of every topic in order (the lip-sync topic as
// on this platform), panels folded at first and opened by their header, and an unknown topic
// leaving only the header.
import QtQuick
import QtTest
import ".."

Item {
    id: root

    HelpWindow {
        id: window
    }

    TestCase {
        name: "HelpWindow"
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
        function shownPanels() {
            const column = findNamed(window.contentItem, "helpPanels")
            const panels = []
            for (let i = 0; i < column.children.length; ++i) {
                const child = column.children[i]
                if (child.hasOwnProperty("expanded"))
                    panels.push(child)
            }
            return panels
        }

        function init() {
            window.show()
            window.requestActivate()
            tryVerify(() => window.active)
            // The content takes the window's size with its first resize.
            tryVerify(() => window.contentItem.width === window.width)
        }
        function cleanup() {
            window.close()
        }

        function test_everyTopicShowsItsPanels_data() {
            return [
                { tag: "mobileSettings", count: 6, first: "ポート・IPアドレスとは（Wi-Fi接続）" },
                { tag: "screenshot", count: 4, first: "保存先について" },
                { tag: "collaboration", count: 4, first: "バージョン間における互換性について" },
                { tag: "eyeOpen", count: 2, first: "左右の目パチと眉を揃える機能とは" },
                { tag: "lipSync", titles: ["リップシンク機能とは", "機能説明", "使い方"] },
                { tag: "effect", count: 3, first: "エフェクト機能とは" },
                { tag: "vantor", count: 3, first: "Vantor連携とは" },
                { tag: "scene", count: 2, first: "シーン機能とは" },
                { tag: "plugin", count: 3, first: "プラグイン機能とは" },
                { tag: "modelTransfer", titles: ["送信方法について", "送信失敗するときについて"] }
            ]
        }
        function test_everyTopicShowsItsPanels(data) {
            window.type = data.tag
            window.headerText = "Header " + data.tag
            compare(findNamed(window.contentItem, "headerText").text, "Header " + data.tag)
            const panels = shownPanels()
            if (data.titles) {
                compare(panels.map(panel => panel.title), data.titles)
            } else {
                compare(panels.length, data.count)
                compare(panels[0].title, data.first)
            }
            verify(panels.every(panel => !panel.expanded && panel.text !== ""))
        }

        function test_aPanelOpensFromItsHeader() {
            window.type = "scene"
            const panel = shownPanels()[1]
            const text = findNamed(panel, "helpPanelText")
            verify(!text.visible)
            mouseClick(findNamed(panel, "helpPanelHeader"))
            tryVerify(() => text.visible)
            verify(text.height > 0)
            mouseClick(findNamed(panel, "helpPanelHeader"))
            tryVerify(() => !text.visible)
        }

        function test_theWindowAndAnUnknownTopic() {
            compare(window.title, "Help")
            compare(window.width, 392)
            compare(window.minimumWidth, 392)
            compare(window.height, 714)
            compare(findNamed(window.contentItem, "helpHeader").height, 104)
            window.type = "nothing"
            window.headerText = "Nothing"
            compare(shownPanels().length, 0)
            compare(findNamed(window.contentItem, "headerText").text, "Nothing")
        }
    }
}
