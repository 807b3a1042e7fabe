/*
 * Splits a blend mode packed into one integer into a colour type and an alpha type, and maps
 * either number to its name through a table.
 */
#include "Rendering/vtrBlendMode.hpp"

namespace Vantor
{
namespace Framework
{

namespace
{

// Indexed by the type number.
const vtrChar* const ColorBlendTypeNames[] = {
    "Normal",   "AddCompatible", "MultiplyCompatible", "Add",         "AddGlow", "Darken",
    "Multiply", "ColorBurn",     "LinearBurn",         "Lighten",     "Screen",  "ColorDodge",
    "Overlay",  "SoftLight",     "HardLight",          "LinearLight", "Hue",     "Color",
};

// Reordering or inserting entries changes which name a type number gets.
const vtrChar* const AlphaBlendTypeNames[] = {
    "Over", "Atop", "Out", "ConjointOver", "DisjointOver",
};

// Count is deduced from the table, so the bounds test follows when names are added. A number past
// the end, such as alpha type 5, gives an empty string.
template <vtrUint32 Count> vtrString NameOf(const vtrChar* const (&names)[Count], vtrUint32 type)
{
    return type < Count ? vtrString(names[type]) : vtrString();
}

} // namespace

vtrBlendMode::vtrBlendMode() : _colorBlendType(ColorBlendType_Normal), _alphaBlendType(AlphaBlendType_Over) {}

void vtrBlendMode::SetBlendMode(vtrInt32 packed)
{
    // The low byte is the colour type and the next byte the alpha type; higher bits are ignored.
    // 0x0203 gives colour 3, "Add", and alpha 2, "Out".
    const vtrUint32 bits = static_cast<vtrUint32>(packed);
    _colorBlendType = bits & 0xFFu;
    _alphaBlendType = (bits >> 8) & 0xFFu;
}

vtrUint32 vtrBlendMode::GetColorBlendType() const
{
    return _colorBlendType;
}

vtrUint32 vtrBlendMode::GetAlphaBlendType() const
{
    return _alphaBlendType;
}

vtrString vtrBlendMode::GetColorBlendTypeString() const
{
    return ColorBlendModeToString(_colorBlendType);
}

vtrString vtrBlendMode::GetAlphaBlendTypeString() const
{
    return AlphaBlendModeToString(_alphaBlendType);
}

vtrString vtrBlendMode::ColorBlendModeToString(vtrUint32 colorBlendType)
{
    return NameOf(ColorBlendTypeNames, colorBlendType);
}

vtrString vtrBlendMode::AlphaBlendModeToString(vtrUint32 alphaBlendType)
{
    return NameOf(AlphaBlendTypeNames, alphaBlendType);
}

} // namespace Framework
} // namespace Vantor
