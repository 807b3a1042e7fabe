#pragma once

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * The blend mode of a drawable or an offscreen: how its colour is combined with what is
 * already drawn (colour blend type, 0 to 17) and how its coverage is (alpha blend type,
 * 0 to 4). The core hands both packed into one 32-bit value; this class unpacks it and
 * names the two parts. Default: Normal, Over.
 */
class vtrBlendMode
{
public:
    enum ColorBlendType : vtrUint32
    {
        ColorBlendType_Normal = 0,
        ColorBlendType_AddCompatible = 1,
        ColorBlendType_MultiplyCompatible = 2,
        ColorBlendType_Add = 3,
        ColorBlendType_AddGlow = 4,
        ColorBlendType_Darken = 5,
        ColorBlendType_Multiply = 6,
        ColorBlendType_ColorBurn = 7,
        ColorBlendType_LinearBurn = 8,
        ColorBlendType_Lighten = 9,
        ColorBlendType_Screen = 10,
        ColorBlendType_ColorDodge = 11,
        ColorBlendType_Overlay = 12,
        ColorBlendType_SoftLight = 13,
        ColorBlendType_HardLight = 14,
        ColorBlendType_LinearLight = 15,
        ColorBlendType_Hue = 16,
        ColorBlendType_Color = 17,
    };

    enum AlphaBlendType : vtrUint32
    {
        AlphaBlendType_Over = 0,
        AlphaBlendType_Atop = 1,
        AlphaBlendType_Out = 2,
        AlphaBlendType_ConjointOver = 3,
        AlphaBlendType_DisjointOver = 4,
    };

    vtrBlendMode();

    /**
     * Unpacks the core's value: bits 0-7 are the colour type, bits 8-15 the alpha type,
     * the bits above are not used. Numbers beyond the tables are kept as they are.
     */
    void SetBlendMode(vtrInt32 packed);

    vtrUint32 GetColorBlendType() const;
    vtrUint32 GetAlphaBlendType() const;

    vtrString GetColorBlendTypeString() const;
    vtrString GetAlphaBlendTypeString() const;

    /** The name of a colour blend type ("Normal", "AddGlow", ...); empty for other numbers. */
    static vtrString ColorBlendModeToString(vtrUint32 colorBlendType);
    /** The name of an alpha blend type ("Over", "Atop", ...); empty for other numbers. */
    static vtrString AlphaBlendModeToString(vtrUint32 alphaBlendType);

private:
    vtrUint32 _colorBlendType;
    vtrUint32 _alphaBlendType;
};

} // namespace Framework
} // namespace Vantor
