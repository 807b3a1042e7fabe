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
    // The list in the box's own font, so that the measure of the longest entry holds there too
    // (the pop-up would take the window's).
    popup.font.pixelSize: control.font.pixelSize
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            widestTextWidth + contentItem.leftPadding + contentItem.rightPadding + leftPadding
                            + rightPadding)
    // The box's own right padding already keeps the text clear of the indicator.
    contentItem: Text {
        leftPadding: 8
        rightPadding: 4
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
    // A new model (new texts after a language change) puts the box back on its first entry, while
    // the choice in force is what it was. The box shows that choice again: the binding its user
    // gave currentIndex, evaluated anew by a Binding that holds the index for a moment and then
    // gives the binding back; without one, the entry it showed, where the new model has as many
    // entries (the same ones in other words). The box tells its new count before it resets the index.
    QtObject {
        id: kept
        property bool ready: false
        property bool holding: false
        property int index: -1
        property int count: 0
    }
    Binding on currentIndex {
        when: kept.holding
        value: kept.index
        restoreMode: Binding.RestoreBinding
    }
    onCountChanged: kept.index = currentIndex
    onModelChanged: {
        if (kept.ready) {
            if (count !== kept.count)
                kept.index = currentIndex
            kept.holding = true
            kept.holding = false
        }
        kept.count = count
    }
    Component.onCompleted: {
        kept.count = count
        kept.ready = true
    }

    FontMetrics {
        id: currentMetrics
        font.family: control.font.family
        font.pixelSize: control.font.pixelSize
        font.weight: Font.DemiBold
    }
}
