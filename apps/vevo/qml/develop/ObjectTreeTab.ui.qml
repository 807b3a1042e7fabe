import QtQuick
import QtQuick.Controls
import "ToolWindows.js" as ToolWindows

Item {
    id: page

    Column {
        spacing: 5
        padding: 8

        Button {
            text: "Vevo Core Tree"
            onClicked: devTools.openTree(devTools.sVevoApp)
        }
        Button {
            text: "Vevo Gui Tree"
            onClicked: devTools.openTree(devTools.sVevoGui)
        }
        Button {
            text: "All QML Tree(内部クラス)"
            onClicked: {
                for (const root of devTools.qmlRootObjects)
                    devTools.openTree(root)
            }
        }
        Button {
            objectName: "modelStructureTreeButton"
            text: "Model Structure Tree"
            onClicked: ToolWindows.open("ModelStructureTreeWindow.qml", page, {},
                                        "Error creating ModelStructureTreeWindow")
        }
    }
}
