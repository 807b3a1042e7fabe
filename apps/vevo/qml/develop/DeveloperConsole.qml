import QtQuick
import QtQuick.Controls

// A JavaScript console: a program typed into the field, or one dropped .qml or .js file, is run
// and its result listed. Up and down walk the programs entered before.
Window {
    id: console_

    property var history: []
    property int position: 0

    function append(text) {
        results.text += text + "\n"
    }

    // Exactly one URL, ending in "qml" or "js" after its last dot.
    function acceptedKind(urls) {
        if (urls.length !== 1)
            return ""
        const text = urls[0].toString()
        const kind = text.substring(text.lastIndexOf(".") + 1)
        return kind === "qml" || kind === "js" ? kind : ""
    }

    function run(program) {
        if (program === "")
            return
        history.push(program)
        position = history.length
        let result
        if (typeof devTools !== "undefined") {
            result = devTools.evaluate(program)
            console.log("edited", result)
        } else {
            result = eval(program)
            console.log("edited eval", result)
        }
        append(result)
        field.text = ""
    }

    function recall(step) {
        if (history.length === 0)
            return
        position = Math.max(0, Math.min(history.length - 1, position + step))
        field.text = history[position]
    }

    width: 300
    height: 150

    Column {
        anchors.fill: parent

        TextField {
            id: field
            objectName: "consoleField"
            width: parent.width
            placeholderText: "enter program or drop(.qml .js)"
            onEditingFinished: console_.run(text)
            Keys.onUpPressed: console_.recall(-1)
            Keys.onDownPressed: console_.recall(1)

            DropArea {
                objectName: "consoleDrop"
                anchors.fill: parent
                onEntered: drag => drag.accepted = console_.acceptedKind(drag.urls) !== ""
                onDropped: drop => {
                    const kind = console_.acceptedKind(drop.urls)
                    if (kind === "qml") {
                        console.log("qml drop", drop.urls[0])
                        console_.append(drop.urls[0])
                        console_.append(devTools.evaluateQml(drop.urls[0]))
                    } else if (kind === "js") {
                        console.log("js drop", drop.urls[0])
                        console_.append(drop.urls[0])
                        console_.append(devTools.evaluateJs(drop.urls[0]))
                    } else {
                        console.log("invalid drop", drop.urls)
                    }
                }
            }
        }
        ScrollView {
            width: parent.width
            height: parent.height - field.height - clearButton.height

            TextArea {
                id: results
                objectName: "consoleResults"
                readOnly: true
            }
        }
        Button {
            id: clearButton
            text: "clear"
            onClicked: results.text = ""
        }
    }
}
