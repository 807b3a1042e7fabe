import QtQuick

// The current model's structure tree; closing destroys the window instead of hiding it.
Window {
    id: window

    readonly property var tools: typeof devTools !== "undefined" ? devTools : null

    function updateModel() {
        console.log("ModelStructureTreeWindow: updating tree model")
        if (tools && tools.modelStructureTree && tools.currentModel)
            tools.modelStructureTree.setModel(tools.currentModel)
    }

    width: 1400
    height: 800
    title: qsTr("Model Structure Tree")

    onClosing: close => {
        close.accepted = false
        window.destroy()
    }
    onVisibleChanged: {
        console.log("ModelStructureTreeWindow: visible changed to", visible)
        if (visible)
            updateModel()
    }
    Component.onCompleted: {
        console.log("ModelStructureTreeWindow: setting initial model")
        updateModel()
    }

    Connections {
        target: window.tools
        function onCurrentModelChanged() {
            console.log("ModelStructureTreeWindow: currentModelChanged")
            window.updateModel()
        }
    }

    ModelStructureTree {
        objectName: "modelStructureTree"
        anchors.fill: parent
        tree: window.tools ? window.tools.modelStructureTree : null
        Component.onCompleted: {
            console.log("ModelStructureTreeWindow: ModelStructureTree completed")
            if (window.tools && window.tools.currentModel) {
                console.log("ModelStructureTreeWindow: setting model on completion")
                window.tools.modelStructureTree.setModel(window.tools.currentModel)
            }
        }
    }
}
