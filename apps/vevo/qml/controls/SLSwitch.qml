// A switch whose label takes the application's text colour: the basic style's own label is
// dark grey, which the dark windows and dialogs would all but hide.
import QtQuick
import QtQuick.Controls.Basic

Switch {
    palette.windowText: SLStyle.textColor
}
