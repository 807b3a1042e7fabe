// A dialog's text: as wide as its longest line up to a width that still reads well, wrapped
// beyond it, so that the dialog around it (a Column passes on the width) shows all of it.
import QtQuick
import QtQuick.Controls.Basic

Label {
    width: Math.min(implicitWidth, 560)
    wrapMode: Text.Wrap
}
