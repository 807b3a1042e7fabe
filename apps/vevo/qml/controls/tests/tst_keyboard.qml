// The key selector, text field and text area over the real UI hub (the test program's VevoGui):
// a focused key selector records the combination the user presses into a shortcut, which the
// settings file then holds ("settingsFile", made by the test program, saves and reads it back);
// a hotkey stays silent while a text control has the keyboard and fires again once it is given
// back; a field shows its owner's value again once it loses the focus, and one that keeps the
// typed text keeps it until the value it follows changes.
import QtQuick
import QtTest
import SLContext 1.0
import ".."

Item {
    id: window

    width: 400
    height: 300

    SLNativeKeySelector {
        id: selector
        keys: VevoGui.optionContext.generalShortcut.screenshot.key
        onSelected: keys => VevoGui.optionContext.generalShortcut.screenshot.key = keys
    }
    // No owner: it shows what it was handed.
    SLNativeKeySelector {
        id: plainSelector
        x: 200
    }
    SLTextField {
        id: field
        y: 40
        width: 200
    }
    SLTextField {
        id: readOnlyField
        y: 80
        width: 200
        readOnly: true
        text: "fixed"
    }
    SLTextArea {
        id: area
        y: 120
        width: 200
        height: 60
    }
    // The owner takes the typed number when the edit is finished and keeps it at 100 or below.
    property int owned: 5
    property string stored: "kept"
    SLTextField {
        id: ownedField
        objectName: "ownedField"
        x: 250
        y: 40
        width: 100
        externalText: String(window.owned)
        onEditingFinished: window.owned = Math.min(100, Number(text))
    }
    SLTextField {
        id: keptField
        objectName: "keptField"
        x: 250
        y: 80
        width: 100
        keepsTyped: true
        externalText: window.stored
    }
    Rectangle {
        id: elsewhere
        y: 200
        width: 100
        height: 40
        activeFocusOnTab: true
    }

    SignalSpy {
        id: selected
        target: selector
        signalName: "selected"
    }
    SignalSpy {
        id: plainSelected
        target: plainSelector
        signalName: "selected"
    }
    SignalSpy {
        id: screenshots
        target: VevoGui.optionContext.generalShortcut
        signalName: "screenshotExecuted"
    }

    TestCase {
        name: "Keyboard"
        when: windowShown

        function init() {
            elsewhere.forceActiveFocus()
            selected.clear()
            screenshots.clear()
            SLKeyboard.macOS = false
        }

        function test_aFocusedKeySelectorRecordsTheCombinationPressed() {
            VevoGui.optionContext.generalShortcut.screenshot.key = "F9"
            compare(selector.keysText.text, "F9")
            mouseClick(selector)
            verify(selector.activeFocus)
            // Shift alone is no combination: the selector waits for the key that completes it.
            keyPress(Qt.Key_Shift)
            keyRelease(Qt.Key_Shift)
            compare(selected.count, 0)
            keyClick(Qt.Key_A, Qt.ShiftModifier)
            tryCompare(selected, "count", 1)
            compare(selected.signalArguments[0][0], "Shift+A")
            compare(selector.keysText.text, "Shift+A")
            compare(VevoGui.optionContext.generalShortcut.screenshot.key, "Shift+A")
            compare(settingsFile.saved("Shortcut/screenshotKey"), "Shift+A")
            // Recording fires nothing.
            compare(screenshots.count, 0)
            // Once the selector lets go, the new key works as a hotkey.
            elsewhere.forceActiveFocus()
            verify(!selector.activeFocus)
            keyClick(Qt.Key_A, Qt.ShiftModifier)
            tryCompare(screenshots, "count", 1)
            compare(selected.count, 1)
        }

        function test_hotkeysStaySilentWhileATextControlHasTheKeyboard_data() {
            return [
                {tag: "text field", control: field, typed: "a", silent: true, enterReleases: true},
                {tag: "text area", control: area, typed: "a", silent: true, enterReleases: false},
                {tag: "read-only field", control: readOnlyField, typed: "fixed", silent: false},
            ]
        }

        function test_hotkeysStaySilentWhileATextControlHasTheKeyboard(data) {
            VevoGui.optionContext.generalShortcut.screenshot.key = "A"
            keyClick(Qt.Key_A)
            tryCompare(screenshots, "count", 1)

            data.control.text = data.control.readOnly ? "fixed" : ""
            mouseClick(data.control)
            verify(data.control.activeFocus)
            keyClick(Qt.Key_A)
            if (data.silent) {
                tryCompare(data.control, "text", data.typed)
                wait(50)
                compare(screenshots.count, 1)
            } else {
                tryCompare(screenshots, "count", 2)
            }
            if (data.control.readOnly)
                return
            // Enter confirms a field and gives the keyboard back; in an area it starts a line.
            keyClick(Qt.Key_Return)
            compare(data.control.activeFocus, !data.enterReleases)
            if (data.enterReleases) {
                const before = screenshots.count
                keyClick(Qt.Key_A)
                tryCompare(screenshots, "count", before + 1)
            }
        }

        // Typed with real keys, left with Tab or with a click into another field.
        function test_aFieldLeftShowsItsOwnersValueOrKeepsTheTypedText_data() {
            return [
                {tag: "owned, Tab", control: ownedField, typed: "250", tab: true, shown: "100"},
                {tag: "owned, click", control: ownedField, typed: "42", tab: false, shown: "42"},
                {tag: "keeps typed, Tab", control: keptField, typed: "ann", tab: true, shown: "ann"},
                {tag: "keeps typed, click", control: keptField, typed: "bob", tab: false, shown: "bob"},
            ]
        }

        function test_aFieldLeftShowsItsOwnersValueOrKeepsTheTypedText(data) {
            window.owned = 5
            window.stored = "kept"
            compare(ownedField.text, "5")
            compare(keptField.text, "kept")
            mouseClick(data.control)
            verify(data.control.activeFocus)
            keySequence(StandardKey.SelectAll)
            for (const c of data.typed)
                keyClick(c)
            compare(data.control.text, data.typed)
            if (data.tab)
                keyClick(Qt.Key_Tab)
            else
                mouseClick(field)
            tryVerify(() => !data.control.activeFocus)
            compare(data.control.text, data.shown)
            if (data.control === ownedField)
                compare(window.owned, Number(data.shown))
            // Without the focus both follow a value that changes.
            elsewhere.forceActiveFocus()
            window.owned = 7
            window.stored = "new"
            compare(ownedField.text, "7")
            compare(keptField.text, "new")
        }

        function test_macOSNamesTheCommandAndControlKeys_data() {
            return [
                {tag: "elsewhere", macOS: false, keys: "Ctrl+Meta+F", shown: "Ctrl+Meta+F"},
                {tag: "macOS", macOS: true, keys: "Ctrl+Meta+F", shown: "Cmd+Ctrl+F"},
                {tag: "macOS, other keys", macOS: true, keys: "Shift+Alt+Esc", shown: "Shift+Alt+Esc"},
            ]
        }

        function test_macOSNamesTheCommandAndControlKeys(data) {
            SLKeyboard.macOS = data.macOS
            plainSelected.clear()
            plainSelector.select(data.keys)
            compare(plainSelector.keysText.text, data.shown)
            compare(plainSelected.signalArguments[0][0], data.keys)
        }
    }
}
