// The model and item marketplace pages over the real context and the online stand-in (30 models
// in 3 pages of 12, 14 streaming materials in 2): cards, paging with its five-number window, the
// price rules, product links and their notice, and the error view with its retry.
import QtQuick
import QtQuick.Window
import QtTest
import "../../controls"
import ".."

Item {
    id: root
    width: 1100
    height: 700

    MarketplacePage {
        id: modelPage
        anchors.fill: parent
        context: selvoApiContext
    }
    MarketplacePage {
        id: itemPage
        visible: false
        itemPage: true
        context: selvoApiContext
    }

    TestCase {
        name: "MarketplacePage"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            const children = []
            // data: the visual children and the popups.
            const list = item.data ?? item.children ?? []
            for (let i = 0; i < list.length; ++i)
                children.push(list[i])
            if (item.contentItem && item.contentItem !== item)
                children.push(item.contentItem)
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function cards(page) {
            const grid = findNamed(page, "marketGrid")
            let count = 0
            for (let i = 0; i < grid.contentItem.children.length; ++i)
                if (grid.contentItem.children[i].objectName === "marketCard")
                    ++count
            return count
        }
        function waitIdleOn(page, number) {
            tryVerify(() => !page.busy && page.listPage === number, 30000)
        }

        function init() {
            SLSettings.mainWindow.browseNotice = true
            harness.clearOpenedUrls()
            modelPage.goTo(1)
            waitIdleOn(modelPage, 1)
        }

        function test_a_firstPageOfModels() {
            compare(modelPage.keyword, "#selvoVEVO")
            compare(modelPage.totalPages, 3)
            compare(modelPage.list.rowCount(), 12)
            tryCompare(modelPage, "selected", null)
            waitForRendering(modelPage)
            compare(cards(modelPage), 12)
            verify(!findNamed(modelPage, "firstPageButton").enabled)
            verify(!findNamed(modelPage, "previousPageButton").enabled)
            verify(findNamed(modelPage, "nextPageButton").enabled)
            verify(!findNamed(modelPage, "pageButton3").visible)
        }

        function test_itemPageSearchesItsOwnTag() {
            itemPage.visible = true
            waitIdleOn(itemPage, 1)
            compare(itemPage.keyword, "#配信素材")
            compare(itemPage.totalPages, 2)
            compare(itemPage.list.rowCount(), 12)
            itemPage.goTo(2)
            waitIdleOn(itemPage, 2)
            compare(itemPage.list.rowCount(), 2)
            itemPage.visible = false
        }

        function test_pagingMovesTheWindowButNeverBelowPageOne() {
            mouseClick(findNamed(modelPage, "lastPageButton"))
            waitIdleOn(modelPage, 3)
            compare(modelPage.currentPage, 3)
            compare(modelPage.leftPage, 1)
            compare(modelPage.list.rowCount(), 6)
            verify(!findNamed(modelPage, "nextPageButton").enabled)
            mouseClick(findNamed(modelPage, "pageButton1"))
            waitIdleOn(modelPage, 2)
            compare(modelPage.leftPage, 1)
        }

        // The window's rules on longer lists too.
        function test_fiveNumberWindow_data() {
            return [
                { tag: "first page", total: 20, left: 7, page: 1, expected: 1 },
                { tag: "last page", total: 20, left: 3, page: 20, expected: 16 },
                { tag: "at the left page", total: 20, left: 7, page: 7, expected: 6 },
                { tag: "at the fifth", total: 20, left: 7, page: 11, expected: 8 },
                { tag: "fifth near the end", total: 12, left: 8, page: 12, expected: 8 },
                { tag: "three pages, last", total: 3, left: 1, page: 3, expected: 1 },
            ]
        }
        function test_fiveNumberWindow(data) {
            compare(modelPage.windowStart(data.page, data.left, data.total), data.expected)
        }

        function test_priceRules_data() {
            return [
                { tag: "no product", price: undefined, range: "¥0", struck: "", discount: "" },
                { tag: "one price", price: [{ standard: 1200 }], range: "¥1,200", struck: "", discount: "" },
                { tag: "range", price: [{ standard: 500 }, { standard: 1500 }], range: "¥500 ～ ¥1,500",
                  struck: "", discount: "" },
                { tag: "discounted range",
                  price: [{ standard: 500, discounted: 400, discountPercentage: 10 },
                          { standard: 1500, discounted: 1000, discountPercentage: 30 }],
                  range: "¥400 ～ ¥1,000", struck: "¥500～", discount: "10 ～ 30% OFF" },
                { tag: "only the last discounted",
                  price: [{ standard: 500 }, { standard: 1500, discounted: 1200, discountPercentage: 20 }],
                  range: "¥500 ～ ¥1,200", struck: "¥500～", discount: "20% OFF" },
            ]
        }
        function test_priceRules(data) {
            const info = modelPage.priceInfo(data.price)
            compare(info.range, data.range)
            compare(info.struck, data.struck)
            compare(info.discount, data.discount)
        }

        function test_productLinksOpenOnlyWebAddresses() {
            const url = modelPage.productUrl("https://market.selvo.example/items/3")
            compare(url, "https://market.selvo.example/items/3?utm_source=vevo&utm_medium=app&utm_campaign=model_window")
            compare(modelPage.productUrl("file:///etc/passwd"), "")
            compare(modelPage.productUrl("javascript:alert(1)"), "")
            modelPage.openProduct("file:///etc/passwd")
            compare(harness.openedUrls().length, 0)
        }

        function test_selectingACardFillsTheDetailAndTheNoticeOpensIt() {
            waitForRendering(modelPage)
            const grid = findNamed(modelPage, "marketGrid")
            let card = null
            for (let i = 0; i < grid.contentItem.children.length; ++i)
                if (grid.contentItem.children[i].objectName === "marketCard" && grid.contentItem.children[i].index === 4)
                    card = grid.contentItem.children[i]
            verify(card)
            mouseClick(card, card.width / 2, card.height - 10)
            verify(modelPage.selected)
            compare(modelPage.selected.id, 5)
            compare(findNamed(modelPage, "detailName").text, "#selvoVEVO product 5")
            verify(findNamed(modelPage, "detailStock").visible) // product 5 is limited: 2 of 5 left
            compare(findNamed(modelPage, "detailStock").text, "残り 2 / 5")
            mouseClick(findNamed(card, "cardThumbnail"))
            const notice = findNamed(modelPage, "browseNotice")
            tryVerify(() => notice.opened)
            verify(String(notice.address).indexOf("utm_campaign=model_window") > 0)
            compare(harness.openedUrls().length, 0)
            mouseClick(findNamed(notice, "noticeOff"))
            mouseClick(findNamed(notice, "noticeOpenButton"))
            tryCompare(notice, "opened", false)
            compare(SLSettings.mainWindow.browseNotice, false)
            compare(harness.openedUrls().length, 1)
            // With the notice off the thumbnail opens the page at once.
            mouseClick(findNamed(card, "cardThumbnail"))
            compare(harness.openedUrls().length, 2)
        }

        // A page clicked while the list is busy is searched once the answer is in.
        function test_aPageAskedWhileBusyFollows() {
            modelPage.goTo(2)
            verify(modelPage.busy)
            modelPage.goTo(3)
            waitIdleOn(modelPage, 3)
            compare(modelPage.currentPage, 3)
            compare(modelPage.list.rowCount(), 6)
        }

        function test_z_errorViewAndRetry() {
            modelPage.selected = { id: 1 }
            harness.fail("HostNotFoundError")
            compare(modelPage.error, "HostNotFoundError")
            compare(modelPage.selected, null)
            compare(modelPage.list.rowCount(), 0)
            const view = findNamed(modelPage, "marketErrorView")
            verify(view.visible)
            verify(!findNamed(modelPage, "marketGrid").visible)
            verify(findNamed(modelPage, "marketErrorText").text.length > 0)
            mouseClick(findNamed(modelPage, "marketRetryButton"))
            tryCompare(modelPage, "error", "NoError", 30000)
            waitIdleOn(modelPage, 1)
            compare(modelPage.list.rowCount(), 12)
            verify(!view.visible)
        }
    }
}
