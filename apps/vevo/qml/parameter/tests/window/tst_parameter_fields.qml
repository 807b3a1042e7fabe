// The parameter window's number fields over stand-in objects: typed text becomes the stored value
// by the field rules, and a field rewrites what it cannot take.
import QtQuick
import QtTest
import "../.."

Item {
    id: window

    width: 600
    height: 400

    QtObject {
        id: context
        property real physicsWeight: 1
    }
    QtObject {
        id: lipSync
        property var vowelScales: [1, 1, 1, 1, 1]
    }
    PhysicsWeightPage {
        id: physicsPage
        width: 500
        context: context
    }
    VowelScaleRow {
        id: vowelRow
        y: 200
        width: 500
        lipSync: lipSync
        vowel: 2
        label: "( う / U )"
    }

    TestCase {
        name: "ParameterFields"
        when: windowShown

        // Replaces the field's text by typing, as the user would.
        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Backspace)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_physicsWeightTakesPercentUpTo200AndOneForNothing() {
            const field = physicsPage.percentField
            const cases = [
                { typed: "50", weight: 0.5, shown: "50" },
                { typed: "250", weight: 2, shown: "200" },
                { typed: "", weight: 1, shown: "" },
            ]
            for (const c of cases) {
                type(field, c.typed)
                compare(context.physicsWeight, c.weight, c.typed)
                compare(field.text, c.shown, c.typed)
            }
            // The slider writes the weight as it moves.
            physicsPage.slider.value = 1.5
            physicsPage.slider.moved()
            compare(context.physicsWeight, 1.5)
        }

        function test_vowelScaleTakesPercentBetweenTenAndAThousand() {
            const cases = [
                { typed: "5", scale: 0.1 },
                { typed: "2000", scale: 10 },
                { typed: "250", scale: 2.5 },
                { typed: "", scale: 1 },
            ]
            for (const c of cases) {
                type(vowelRow.percentField, c.typed)
                fuzzyCompare(lipSync.vowelScales[2], c.scale, 1e-6, c.typed)
            }
            compare(lipSync.vowelScales[0], 1)
            // The slider runs over the exponent: 3 is ten times.
            vowelRow.slider.value = 3
            vowelRow.slider.moved()
            fuzzyCompare(lipSync.vowelScales[2], 10, 1e-6)
        }
    }
}
