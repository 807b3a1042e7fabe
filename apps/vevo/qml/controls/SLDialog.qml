// A dialog in the application's colours: the dark card of the windows with their light text, for
// its title, its texts and the check boxes in it. Without a width of its own it takes the width of
// its contents, and at least the width its row of buttons needs side by side (the button box
// sizes its buttons to the width it gets, so it asks for none itself).
import QtQuick
import QtQuick.Controls.Basic

Dialog {
    implicitWidth: Math.max(460, implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding, implicitHeaderWidth, implicitFooterWidth)
    palette.window: SLStyle.cardColor
    palette.windowText: SLStyle.textColor
    palette.dark: SLStyle.cardFrameColor
}
