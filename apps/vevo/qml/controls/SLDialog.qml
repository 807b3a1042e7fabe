// A dialog in the application's colours: the dark card of the windows with their light text, for
// its title, its texts and the check boxes in it. Without a width of its own it takes the width of
// its contents, and at least the width its row of buttons needs side by side (the button box
// sizes its buttons to the width it gets, so it asks for none itself).
import QtQuick
import QtQuick.Controls.Basic

Dialog {
    id: dialog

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
