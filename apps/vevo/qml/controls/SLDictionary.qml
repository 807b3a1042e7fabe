// Texts and patterns shared by the windows.
pragma Singleton
import QtQuick

QtObject {
    // Display names of source-parameter ids; an id without an entry is shown as it is.
    readonly property var parameterName: ({})
    // Input patterns of the text fields. "float": an optional sign, digits, an optional decimal
    // point or comma and digits; every prefix of a number passes, so typing is never blocked.
    // "ufloat": the same without a sign or comma; "uint3", "uint4", "uint5": up to three, four or
    // five digits.
    readonly property var regex: ({
        "float": /^[+-]?[0-9]*([.,][0-9]*)?$/,
        "ufloat": /^[0-9]*([.][0-9]*)?$/,
        "uint3": /^[0-9]{0,3}$/,
        "uint4": /^[0-9]{0,4}$/,
        "uint5": /^[0-9]{0,5}$/
    })
}
