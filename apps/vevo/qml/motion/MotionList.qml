// The content of the motion window: the cards act on the two contexts, and the whole area takes
// dropped motion and expression files (a drag with any other file is refused whole).
import QtQuick
import QtQuick.Layouts

MotionListForm {
    id: content

    signal createExpressionClicked()
    signal editExpressionClicked(string path, string name)
    signal removeClicked(string path, string name, bool motion)

    function setAllFolded(folded) {
        for (const card of [clearExpressionCard, clearMotionCard, stopMotionCard])
            card.folded = folded
        for (const list of [expressionCards, motionCards])
            for (let i = 0; i < list.count; ++i)
                list.itemAt(i).folded = folded
    }

    // Whether every URL names a motion or an expression file.
    function acceptsDrop(urls) {
        for (const url of urls) {
            const text = String(url)
            if (!text.endsWith("exp3.json") && !text.endsWith("motion3.json"))
                return false
        }
        return urls.length > 0
    }

    function dropFiles(urls) {
        for (const url of urls) {
            const text = String(url)
            if (text.endsWith("exp3.json"))
                expressionContext.addExpression(url)
            else if (text.endsWith("motion3.json"))
                motionContext.addMotion(url)
        }
    }

    dropArea.onEntered: drag => {
        if (!acceptsDrop(drag.urls)) {
            console.log("Invalid file extension")
            drag.accepted = false
        }
    }
    dropArea.onDropped: drop => {
        if (!acceptsDrop(drop.urls))
            return
        dropFiles(drop.urls)
        drop.acceptProposedAction()
    }

    clearExpressionCard.onSelected: expressionContext.clearExpressions()
    expressionCards.delegate: MotionPanel {
        required property var model
        objectName: "expressionCard_" + model.display
        Layout.fillWidth: true
        cpp: model
        type: "Expression"
        optionContext: content.optionContext
        visible: !content.onlyShortcut || key.length > 0
        onSelected: model.expActive = !model.expActive
        onEditRequested: content.editExpressionClicked(model.path, model.displayName)
        onRemoveRequested: content.removeClicked(model.path, model.displayName, false)
    }
    createExpressionButton.onClicked: createExpressionClicked()
    loadExpressionButton.onClicked: expressionContext.addExpression()
    clearMotionCard.onSelected: motionContext.clearMotion()
    stopMotionCard.onSelected: motionContext.stopMotion()
    motionCards.delegate: MotionPanel {
        required property var model
        objectName: "motionCard_" + model.display
        Layout.fillWidth: true
        cpp: model
        type: "Motion"
        optionContext: content.optionContext
        visible: !content.onlyShortcut || key.length > 0
        onSelected: model.mtnRunning = !model.mtnRunning
        onRemoveRequested: content.removeClicked(model.path, model.displayName, true)
    }
    loadMotionButton.onClicked: motionContext.addMotion()
}
