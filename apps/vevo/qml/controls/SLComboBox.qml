// A drop-down list in the application's colours, wide enough by itself for its longest entry.
import QtQuick
import QtQuick.Controls.Basic

ComboBox {
    id: control

    property real radius: 4
    // The width of the longest entry's text, which the box's implicit width holds: measured also
    // in the heavier weight in which the list draws the current entry.
    readonly property real widestTextWidth: {
        void control.model
        void metrics.font
        void currentMetrics.font
        let widest = 0
        for (let i = 0; i < control.count; ++i)
            widest = Math.max(widest, metrics.advanceWidth(control.textAt(i)),
                              currentMetrics.advanceWidth(control.textAt(i)))
        return Math.ceil(widest)
    }

    font.pixelSize: SLStyle.fontNormal
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            widestTextWidth + contentItem.leftPadding + contentItem.rightPadding + leftPadding
                            + rightPadding)
    contentItem: Text {
        leftPadding: 8
        rightPadding: control.indicator.width + 4
        text: control.displayText
        font: control.font
        color: control.enabled ? SLStyle.textColor : SLStyle.noteTextColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: control.radius
        color: SLStyle.backgroundColor
        border.color: control.activeFocus ? SLStyle.accentColor : SLStyle.cardFrameColor
    }

    FontMetrics {
        id: metrics
        font: control.font
    }
    FontMetrics {
        id: currentMetrics
        font.family: control.font.family
        font.pixelSize: control.font.pixelSize
        font.weight: Font.DemiBold
    }
}
