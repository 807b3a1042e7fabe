// The whole physics weight of the context's model: the slider writes every move, the percent
// field every edit by the field rules.
import QtQuick
import "ParameterFields.js" as Fields

PhysicsWeightPageForm {
    id: page

    property var context: null

    slider.value: context ? context.physicsWeight : 1
    slider.onMoved: {
        if (context)
            context.physicsWeight = slider.value
    }
    percentField.externalText: context ? (context.physicsWeight * 100).toFixed(0) : ""
    percentField.onTextEdited: {
        const result = Fields.physicsWeight(percentField.text)
        if (context)
            context.physicsWeight = result.value
        if (result.text !== undefined)
            percentField.text = result.text
    }
}
