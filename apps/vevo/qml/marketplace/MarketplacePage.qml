// One marketplace page: the products of the tag of its list (models or streaming materials) page
// by page, with a detail panel, product links that open in the browser and an error view.
// Self-contained: give it the marketplace context and say which list it shows.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import "../controls"

Item {
    id: page

    // The marketplace context (VevoGui.selvoApiContext).
    property var context: null
    // False: the model list and its tag; true: the item list.
    property bool itemPage: false
    property string campaign: itemPage ? "item_window" : "model_window"
    property string siteSearchUrl: "https://market.selvo.example/search"

    readonly property string keyword: context ? (itemPage ? context.itemKeyword : context.modelKeyword) : ""
    readonly property var list: context ? (itemPage ? context.itemList : context.modelList) : null
    readonly property bool busy: !!context && (itemPage ? context.itemBusy : context.modelBusy)
    readonly property int listPage: context ? (itemPage ? context.itemCurrentPage : context.modelCurrentPage) : 0
    readonly property int totalPages: context ? (itemPage ? context.itemTotalPages : context.modelTotalPages) : 1
    readonly property string error: context ? context.error : "NoError"
    readonly property bool failed: error !== "NoError"

    // The footer's page and the first of its five numbered buttons.
    property int currentPage: 1
    property int leftPage: 1
    property var selected: null
    // A page asked for while the list was busy, searched once the list is idle again. Only such a
    // page is searched again: an answer that ends the search without its page must not loop.
    property bool searchWaiting: false

    objectName: "marketplacePage"

    function search() {
        if (!context)
            return
        if (busy) {
            searchWaiting = true
            return
        }
        context.requestSearch(keyword, currentPage)
    }
    function goTo(number) {
        currentPage = Math.max(1, Math.min(number, Math.max(1, totalPages)))
    }
    // The first number of the window of five after moving to `current`; never below page 1.
    function windowStart(current, left, total) {
        if (current === 1)
            left = 1
        else if (current === total)
            left = total - 4
        else if (current === left)
            left = left - 1
        else if (current === left + 4)
            left = Math.min(left + 1, total - 4)
        return Math.max(1, left)
    }
    onCurrentPageChanged: {
        leftPage = windowStart(currentPage, leftPage, totalPages)
        search()
        grid.positionViewAtBeginning()
    }
    onBusyChanged: {
        if (busy || !searchWaiting)
            return
        searchWaiting = false
        if (listPage !== currentPage)
            search()
    }
    onVisibleChanged: if (visible) search()
    Component.onCompleted: if (visible) search()

    function yen(value) {
        let whole = Math.round(Number(value) || 0).toString()
        let grouped = ""
        while (whole.length > 3) {
            grouped = "," + whole.slice(-3) + grouped
            whole = whole.slice(0, -3)
        }
        return "¥" + whole + grouped
    }
    function lowest(entry) {
        return entry.discounted !== undefined ? entry.discounted : (entry.standard ?? 0)
    }
    // The price as the detail panel shows it: range, struck-through list price and discount.
    function priceInfo(price) {
        const prices = price && price.length > 0 ? price : [{ standard: 0 }]
        const first = prices[0]
        const last = prices[prices.length - 1]
        let range = yen(lowest(first))
        if (prices.length > 1)
            range += " ～ " + yen(lowest(last))
        let struck = ""
        let discount = ""
        if (last.discountPercentage !== undefined) {
            struck = yen(first.standard ?? 0) + "～"
            const from = first.discountPercentage !== undefined && first.discountPercentage < last.discountPercentage
                    ? first.discountPercentage + " ～ " : ""
            discount = from + last.discountPercentage + "% OFF"
        }
        return { range: range, struck: struck, discount: discount }
    }
    // The product's page with the campaign keys; only web addresses are opened.
    function productUrl(address) {
        const text = String(address ?? "")
        if (!/^https?:\/\//i.test(text))
            return ""
        return text + (text.indexOf("?") < 0 ? "?" : "&")
                + "utm_source=vevo&utm_medium=app&utm_campaign=" + encodeURIComponent(campaign)
    }
    function openProduct(address) {
        const url = productUrl(address)
        if (url.length > 0)
            Qt.openUrlExternally(url)
        else
            console.info("Not a web address:", address)
    }
    function browse(address) {
        if (productUrl(address).length === 0)
            return
        if (SLSettings.mainWindow.browseNotice) {
            notice.address = productUrl(address)
            notice.open()
        } else {
            openProduct(address)
        }
    }
    function errorMessage(key) {
        switch (key) {
        case "HostNotFoundError":
        case "ConnectionRefusedError":
        case "NetworkSessionFailedError":
        case "TemporaryNetworkFailureError":
            return qsTr("マーケットに接続できません。ネットワークを確認してください。")
        case "OperationCanceledError":
        case "TimeoutError":
            return qsTr("マーケットの応答がありません。しばらくしてからもう一度お試しください。")
        case "ContentNotFoundError":
            return qsTr("マーケットの情報が見つかりませんでした。")
        default:
            return qsTr("マーケットの情報を取得できませんでした。") + " (" + key + ")"
        }
    }

    Connections {
        target: page.context
        ignoreUnknownSignals: true
        function onErrorOccurred() { page.selected = null }
    }
    Connections {
        target: page.list
        ignoreUnknownSignals: true
        function onModelReset() { page.selected = null }
    }

    component Badge: Rectangle {
        width: newText.implicitWidth + 10
        height: 18
        radius: 9
        color: SLStyle.accentColor
        SLText { id: newText; anchors.centerIn: parent; text: "NEW"; font.pixelSize: SLStyle.fontSmall }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 8
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                GridView {
                    id: grid
                    objectName: "marketGrid"
                    anchors.fill: parent
                    visible: !page.failed
                    clip: true
                    cellWidth: 170
                    cellHeight: 230
                    model: page.list
                    delegate: Rectangle {
                        id: card
                        objectName: "marketCard"
                        required property int index
                        required property var model
                        width: 160
                        height: 220
                        radius: 6
                        color: page.selected && page.selected.id === model.id ? SLStyle.controlColor : SLStyle.cardColor
                        border.color: SLStyle.cardFrameColor
                        opacity: page.busy ? 0.4 : 1
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.selected = {
                                id: card.model.id, name: card.model.name, thumbnailUrl: card.model.thumbnailUrl,
                                price: card.model.price, selvoUrl: card.model.selvoUrl,
                                favoriteCount: card.model.favoriteCount, categoryName: card.model.categoryName,
                                metaInfo: card.model.metaInfo, owner: card.model.owner, stockInfo: card.model.stockInfo
                            }
                        }
                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 6
                            AnimatedImage {
                                objectName: "cardThumbnail"
                                Layout.preferredWidth: 148
                                Layout.preferredHeight: 110
                                fillMode: Image.PreserveAspectFit
                                source: card.model.thumbnailUrl
                                playing: page.visible && !!page.Window.window && page.Window.window.visible
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: page.browse(card.model.selvoUrl)
                                }
                                Badge {
                                    visible: !!card.model.metaInfo && card.model.metaInfo.isNew
                                    anchors { top: parent.top; left: parent.left }
                                }
                            }
                            SLText {
                                Layout.fillWidth: true
                                text: card.model.name
                                wrapMode: Text.Wrap
                                maximumLineCount: 3
                            }
                            RowLayout {
                                Image {
                                    Layout.preferredWidth: 20
                                    Layout.preferredHeight: 20
                                    source: card.model.owner ? card.model.owner.imageUrl : ""
                                }
                                SLText {
                                    Layout.fillWidth: true
                                    text: card.model.owner ? card.model.owner.name : ""
                                    color: SLStyle.noteTextColor
                                    font.pixelSize: SLStyle.fontSmall
                                }
                            }
                        }
                    }
                }
                BusyIndicator {
                    objectName: "marketBusy"
                    anchors.centerIn: parent
                    running: page.busy
                    visible: page.busy
                }
                ColumnLayout {
                    objectName: "marketErrorView"
                    anchors.centerIn: parent
                    visible: page.failed
                    SLText {
                        objectName: "marketErrorText"
                        Layout.alignment: Qt.AlignHCenter
                        text: page.failed ? page.errorMessage(page.error) : ""
                    }
                    SLButton {
                        objectName: "marketRetryButton"
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("再読み込み")
                        onClicked: page.search()
                    }
                }
            }
            RowLayout {
                objectName: "marketFooter"
                Layout.fillWidth: true
                SLButton {
                    objectName: "firstPageButton"
                    text: "«"
                    enabled: page.currentPage > 1
                    onClicked: page.goTo(1)
                }
                SLButton {
                    objectName: "previousPageButton"
                    text: "‹"
                    enabled: page.currentPage !== page.leftPage
                    onClicked: page.goTo(page.currentPage - 1)
                }
                Repeater {
                    model: 5
                    SLButton {
                        required property int index
                        readonly property int number: page.leftPage + index
                        objectName: "pageButton" + index
                        text: number
                        visible: number <= page.totalPages
                        highlighted: number === page.currentPage
                        onClicked: page.goTo(number)
                    }
                }
                SLButton {
                    objectName: "nextPageButton"
                    text: "›"
                    enabled: page.currentPage < page.totalPages
                    onClicked: page.goTo(page.currentPage + 1)
                }
                SLButton {
                    objectName: "lastPageButton"
                    text: "»"
                    enabled: page.currentPage < page.totalPages
                    onClicked: page.goTo(page.totalPages)
                }
                Item { Layout.fillWidth: true }
                SLButton {
                    objectName: "siteSearchButton"
                    text: qsTr("マーケットで探す")
                    onClicked: Qt.openUrlExternally(page.siteSearchUrl + "?q=" + encodeURIComponent(page.keyword)
                                                    + "&utm_source=vevo&utm_medium=app&utm_campaign="
                                                    + encodeURIComponent(page.campaign))
                }
            }
        }
        Rectangle {
            id: detail
            objectName: "marketDetail"
            Layout.preferredWidth: 240
            Layout.fillHeight: true
            color: SLStyle.cardColor
            radius: 6
            readonly property var price: page.priceInfo(page.selected ? page.selected.price : null)
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 8
                Image {
                    Layout.preferredWidth: 224
                    Layout.preferredHeight: 160
                    fillMode: Image.PreserveAspectFit
                    source: page.selected ? page.selected.thumbnailUrl ?? "" : ""
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (page.selected) page.browse(page.selected.selvoUrl)
                    }
                }
                SLText {
                    objectName: "detailName"
                    Layout.fillWidth: true
                    text: page.selected ? page.selected.name ?? "" : ""
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                }
                RowLayout {
                    SLText {
                        objectName: "detailStruckPrice"
                        visible: text.length > 0
                        text: detail.price.struck
                        font.strikeout: true
                        color: SLStyle.noteTextColor
                    }
                    SLText {
                        objectName: "detailDiscount"
                        visible: text.length > 0
                        text: detail.price.discount
                        color: SLStyle.runningColor
                    }
                }
                SLText {
                    objectName: "detailPrice"
                    text: detail.price.range
                    font.pixelSize: SLStyle.fontExtraBig
                }
                SLText {
                    objectName: "detailOwner"
                    text: page.selected && page.selected.owner ? page.selected.owner.name : ""
                }
                SLText {
                    objectName: "detailFavorites"
                    visible: !!page.selected
                    text: "♥ " + (page.selected ? page.selected.favoriteCount : 0)
                }
                Badge { visible: !!page.selected && !!page.selected.metaInfo && page.selected.metaInfo.isNew }
                SLText {
                    objectName: "detailStock"
                    visible: !!page.selected && !!page.selected.stockInfo && page.selected.stockInfo.isLimited
                    text: page.selected && page.selected.stockInfo
                          ? qsTr("残り %1 / %2").arg(page.selected.stockInfo.stockCount).arg(page.selected.stockInfo.stockLimit)
                          : ""
                }
                Item { Layout.fillHeight: true }
                SLButton {
                    objectName: "detailOpenButton"
                    Layout.fillWidth: true
                    enabled: !!page.selected && page.productUrl(page.selected.selvoUrl).length > 0
                    text: qsTr("マーケットで見る")
                    onClicked: page.openProduct(page.selected.selvoUrl)
                }
            }
        }
    }

    Popup {
        id: notice
        objectName: "browseNotice"
        property string address: ""
        anchors.centerIn: parent
        width: 420
        modal: true
        background: Rectangle { color: SLStyle.cardColor; border.color: SLStyle.cardFrameColor; radius: 6 }
        contentItem: ColumnLayout {
            SLText { text: qsTr("ブラウザで次のページを開きます。") }
            TextEdit {
                objectName: "noticeAddress"
                Layout.fillWidth: true
                text: notice.address
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                color: SLStyle.textColor
                font.pixelSize: SLStyle.fontSmall
            }
            SLCheckBox {
                objectName: "noticeOff"
                text: qsTr("今後表示しない")
                onToggled: SLSettings.mainWindow.browseNotice = !checked
            }
            RowLayout {
                Item { Layout.fillWidth: true }
                SLButton { text: qsTr("キャンセル"); onClicked: notice.close() }
                SLButton {
                    objectName: "noticeOpenButton"
                    text: qsTr("開く")
                    onClicked: {
                        Qt.openUrlExternally(notice.address)
                        notice.close()
                    }
                }
            }
        }
    }
}
