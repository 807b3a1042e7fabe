// Where the scene's render item lives: the main context puts it under this item, following its
// size and drawing the scene once per tick.
import QtQuick

Item {
    id: scene

    property var mainContext: null

    Component.onCompleted: {
        if (mainContext)
            mainContext.createRhiTextureItem(scene)
    }
}
