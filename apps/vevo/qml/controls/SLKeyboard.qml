// Tells the input settings which control has the keyboard, so that hotkeys stay silent while the
// user types and a key selector receives the pressed combination. Every text field, text area
// and key selector reports through here when it takes or gives back the keyboard; one that gives
// it back also drops its focus, so that returning to its window does not silently switch the
// hotkeys off again. The input settings are the application's VevoGui.input; where no VevoGui is
// registered (a part shown on its own) nothing is told.
pragma Singleton
import QtQuick

QtObject {
    id: keyboard

    // The one switch for the platform's key names: macOS shows its command key (Ctrl in the
    // portable notation) as "Cmd" and its control key (Meta) as "Ctrl".
    property bool macOS: Qt.platform.os === "osx"
    readonly property var input: bridge ? bridge.input : null
    // Reads VevoGui where its module is registered; made at run time, so that the controls load
    // without it.
    property QtObject bridge: null

    // A combination in the portable notation ("Ctrl+Shift+A"), as the platform names its keys.
    function keyText(keys) {
        if (!macOS)
            return keys
        return keys.split("+").map(part => part === "Ctrl" ? "Cmd" : (part === "Meta" ? "Ctrl" : part)).join("+")
    }

    function follow(control, taken, keySelector) {
        if (taken) {
            if (input)
                keySelector ? input.setActiveKeySelector(control) : input.setActiveTextField(control)
            return
        }
        if (input)
            keySelector ? input.unsetActiveKeySelector(control) : input.unsetActiveTextField(control)
        control.focus = false
    }

    Component.onCompleted: {
        try {
            bridge = Qt.createQmlObject("import QtQml; import SLContext 1.0; QtObject { readonly property var input: VevoGui.input ?? null }",
                                        keyboard, "SLKeyboardBridge")
        } catch (error) {
            bridge = null
        }
    }
}
