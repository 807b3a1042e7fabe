// A dialog in the application's colours: the dark card of the windows with their light text, for
// its title, its texts and the check boxes in it. Without a width of its own it takes the width of
// its contents.
import QtQuick
import QtQuick.Controls.Basic

Dialog {
    palette.window: SLStyle.cardColor
    palette.windowText: SLStyle.textColor
    palette.dark: SLStyle.cardFrameColor
}
