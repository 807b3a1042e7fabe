// A label in the application's colours and font size.
import QtQuick

Text {
    color: SLStyle.textColor
    font.pixelSize: SLStyle.fontNormal
    elide: Text.ElideRight
}
