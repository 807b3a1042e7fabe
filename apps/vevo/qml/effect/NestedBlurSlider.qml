// The slider of a layer's nested "blur" parameter: it stores the sub-layer's radius, and its
// deviation as max(radius / 2, 1), once the owner's parameter layer holds that sub-layer.
import QtQuick
import "../shader"

EffectSlider {
    id: control

    property var owner: null
    readonly property EffectLayer nestedLayer: EffectLayer {
        cpp: control.owner && control.owner.cpp && control.owner.cpp.hasParameter("blur")
             ? control.owner.cpp.layer("blur") : null
    }

    name: qsTr("範囲")
    isPercentage: false
    layerItem: nestedLayer
    parameter: "radius"
    onValueChanged: {
        if (nestedLayer.cpp)
            nestedLayer.cpp.setParameter("deviation", Math.max(value / 2, 1))
    }
}
