// One vowel's input scale of the lip-sync manager: the slider writes 10^(position - 2), the
// field the typed percent within 10 to 1000 %; both then tell the manager its scales changed.
import QtQuick
import "ParameterFields.js" as Fields

VowelScaleRowForm {
    id: row

    property var lipSync: null
    property int vowel: 0
    readonly property real scale: lipSync && lipSync.vowelScales ? lipSync.vowelScales[vowel] : 1

    function store(value) {
        if (!lipSync)
            return
        const scales = Array.from(lipSync.vowelScales)
        scales[vowel] = value
        lipSync.vowelScales = scales
        lipSync.vowelScalesChanged()
    }

    slider.value: Fields.sliderOfVowelScale(scale)
    slider.onMoved: store(Fields.vowelScaleOfSlider(slider.value))
    percentField.externalText: Math.round(scale * 100).toString()
    percentField.onTextEdited: store(Fields.vowelScale(percentField.text).value)
}
