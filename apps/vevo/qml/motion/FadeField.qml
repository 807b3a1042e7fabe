// A fade time field in milliseconds: up to five digits, showing the row's value while it has no
// focus; every edit writes the typed number, and an emptied field the value shown before.
import QtQuick
import QtQuick.Layouts
import "../controls"
import "KeyCaps.js" as KeyCaps

RowLayout {
    id: field

    property real value: 0
    property alias input: input
    property string before: ""

    signal written(int fade)

    SLTextField {
        id: input
        objectName: field.objectName + "Input"
        Layout.preferredWidth: 75
        externalText: String(field.value)
        validator: RegularExpressionValidator { regularExpression: SLDictionary.regex["uint5"] }
        onActiveFocusChanged: if (activeFocus) field.before = text
        onTextEdited: field.written(KeyCaps.fadeValue(text, field.before))
    }
    SLText { text: "ms" }
}
