// A dialog in the application's colours: the dark card of the windows with their light text, for
// its title, its texts and the check boxes in it. Without a width of its own it takes the width of
// its contents, and at least the width its row of buttons needs side by side (the button box
// sizes its buttons to the width it gets, so it asks for none itself). As a message box does,
// Return and Enter press the focused push button, or else the footer's button that accepts (or
// says yes), else its first one, while the dialog holds its window (modal) or the focus is in it;
// Escape puts it away, as its cancel does.
import QtQuick
import QtQuick.Controls.Basic

Dialog {
    id: dialog

    // The footer's buttons that can be pressed, in their order.
    function footerButtons() {
        const box = dialog.footer
        const buttons = []
        if (!box || box.count === undefined)
            return buttons
        for (let i = 0; i < box.count; ++i) {
            const button = box.itemAt(i)
            if (button && button.visible && button.enabled)
                buttons.push(button)
        }
        return buttons
    }
    // Whether the item lies in the dialog: its contents, header or footer.
    function holds(item) {
        const frame = dialog.contentItem ? dialog.contentItem.parent : null
        for (let at = item; at && frame; at = at.parent) {
            if (at === frame)
                return true
        }
        return false
    }
    // The button Return presses: the focused push button, else the footer's button that accepts (or
    // says yes), else its first one; null for none.
    function buttonForReturn() {
        const focused = dialog.contentItem ? dialog.contentItem.Window.activeFocusItem : null
        if (focused instanceof Button && focused.visible && focused.enabled && holds(focused))
            return focused
        const buttons = footerButtons()
        const accepting = buttons.find(button => button.DialogButtonBox.buttonRole === DialogButtonBox.AcceptRole
                                                 || button.DialogButtonBox.buttonRole === DialogButtonBox.YesRole)
        return accepting ?? buttons[0] ?? null
    }

    // Taken before the focused control sees the key: a push button presses on Space alone, a
    // check box would take Return for itself. A field of several lines keeps it for its new line.
    readonly property Shortcut returnKey: Shortcut {
        sequences: ["Return", "Enter"]
        enabled: dialog.opened && (dialog.modal || dialog.activeFocus)
                 && !(dialog.contentItem && dialog.contentItem.Window.activeFocusItem instanceof TextEdit)
                 && dialog.buttonForReturn() !== null
        onActivated: {
            const button = dialog.buttonForReturn()
            if (button)
                button.clicked()
        }
    }

    implicitWidth: Math.max(460, implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding, implicitHeaderWidth, implicitFooterWidth)
    palette.window: SLStyle.cardColor
    palette.windowText: SLStyle.textColor
    palette.dark: SLStyle.cardFrameColor

    // The title on one line, neither wrapped nor elided: a title whose height followed the
    // dialog's width would, with a text that wraps below it, make the dialog's height follow
    // itself round.
    header: Text {
        text: dialog.title
        visible: text.length > 0
        padding: 12
        font.bold: true
        font.pixelSize: SLStyle.fontNormal
        color: SLStyle.textColor
    }
}
