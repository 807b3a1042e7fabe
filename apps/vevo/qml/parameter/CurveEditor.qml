// The curve area: a left press picks the point under the pointer or adds one there and starts
// dragging it, a right press removes the point under it, the arrow keys nudge the picked point,
// Ctrl+C/V/Z/Y copy, paste, undo and redo. One undo step covers a press and its drag.
import QtQuick
import "FieldRules.js" as FieldRules

CurveEditorForm {
    id: area

    signal completed

    // Ends a drag, recording the state it left.
    function release() {
        if (!hold)
            return
        hold = false
        curveEditor.pushState()
    }

    focus: true
    Component.onCompleted: completed()

    mouseArea.onPressed: mouse => {
        if (!curveEditor)
            return
        if (mouse.button === Qt.LeftButton) {
            area.forceActiveFocus()
            if (!curveEditor.trySelect(mouse.x, mouse.y)) {
                if (!curveEditor.add(mouse.x, mouse.y) || !curveEditor.trySelect(mouse.x, mouse.y))
                    return
            }
            curveEditor.repaint()
            hold = true
        } else if (mouse.button === Qt.RightButton) {
            release()
            if (curveEditor.trySelect(mouse.x, mouse.y) && curveEditor.remove()) {
                curveEditor.repaint()
                curveEditor.pushState()
            }
        }
    }
    mouseArea.onReleased: {
        if (curveEditor)
            release()
    }
    mouseArea.onPositionChanged: mouse => {
        if (!curveEditor)
            return
        if (hold)
            curveEditor.move(mouse.x, mouse.y, curveEditor.selectedIndex)
        else
            curveEditor.tryPreSelect(mouse.x, mouse.y)
        curveEditor.repaint()
    }

    Keys.onPressed: event => {
        if (!curveEditor || xField.activeFocus || yField.activeFocus)
            return
        if (event.modifiers & Qt.ControlModifier) {
            if (event.key === Qt.Key_C)
                curveEditor.copyCurveJson()
            else if (event.key === Qt.Key_V)
                curveEditor.pasteCurveJson()
            else if (event.key === Qt.Key_Z && (event.modifiers & Qt.ShiftModifier))
                curveEditor.redo()
            else if (event.key === Qt.Key_Z)
                curveEditor.undo()
            else if (event.key === Qt.Key_Y)
                curveEditor.redo()
            else
                return
            event.accepted = true
            return
        }
        if (!curveEditor.movable || !curveEditor.pointSelected)
            return
        const step = 0.01
        if (event.key === Qt.Key_Right)
            curveEditor.normalizedSelectedX += step
        else if (event.key === Qt.Key_Left)
            curveEditor.normalizedSelectedX -= step
        else if (event.key === Qt.Key_Up)
            curveEditor.normalizedSelectedY += step
        else if (event.key === Qt.Key_Down)
            curveEditor.normalizedSelectedY -= step
        else
            return
        curveEditor.repaint()
        event.accepted = true
    }

    xField.onEditingFinished: {
        const number = FieldRules.typed(xField.text)
        if (curveEditor && !isNaN(number) && number !== Math.round(curveEditor.selectedX)) {
            curveEditor.selectedX = number
            curveEditor.pushState()
        }
    }
    yField.onEditingFinished: {
        const number = FieldRules.typed(yField.text)
        if (curveEditor && !isNaN(number) && number !== Number(FieldRules.valueText(curveEditor.selectedY))) {
            curveEditor.selectedY = number
            curveEditor.pushState()
        }
    }
}
