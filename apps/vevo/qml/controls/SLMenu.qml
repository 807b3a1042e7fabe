// A menu as wide as its widest entry, so that no text is cut off (the style's menu is a fixed
// 200 pixels wide, whatever its entries say): the entries are its items, or the rows of a list it
// holds. The window around it still keeps it on the screen.
import QtQuick
import QtQuick.Controls.Basic

Menu {
    id: menu

    width: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i)
            if (!item)
                continue
            widest = Math.max(widest, item.implicitWidth)
            if (item instanceof ListView) {
                const rows = item.contentItem.children
                for (let j = 0; j < rows.length; ++j)
                    widest = Math.max(widest, rows[j].implicitWidth)
            }
        }
        return Math.max(implicitWidth, widest + leftPadding + rightPadding)
    }
}
