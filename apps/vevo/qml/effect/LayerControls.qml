// The controls of one layer item, shown in a card: its uiList, re-parented here while shown.
import QtQuick

Column {
    id: controls

    property var layerItem: null

    spacing: 4
    onLayerItemChanged: show()
    onWidthChanged: if (layerItem) layerItem.setUiWidth(width)
    Component.onCompleted: show()
    Component.onDestruction: {
        // The controls belong to the layer item; they leave with the card.
        if (!layerItem)
            return
        for (let i = 0; i < layerItem.uiList.length; ++i) {
            if (layerItem.uiList[i].parent === controls)
                layerItem.uiList[i].parent = null
        }
    }

    function show() {
        if (!layerItem)
            return
        for (let i = 0; i < layerItem.uiList.length; ++i)
            layerItem.uiList[i].parent = controls
        layerItem.setUiWidth(width)
    }
}
