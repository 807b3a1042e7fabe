// A menu as wide as its widest entry, so that no text is cut off (the style's menu is a fixed
// 200 pixels wide, whatever its entries say). The window around it still keeps it on the screen.
import QtQuick
import QtQuick.Controls.Basic

Menu {
    id: menu

    width: {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i)
            if (item)
                widest = Math.max(widest, item.implicitWidth)
        }
        return Math.max(implicitWidth, widest + leftPadding + rightPadding)
    }
}
