#pragma once

// The blend vocabulary that drawables and offscreens declare alike: core codes to enumerators,
// the coarse mode and the key texts.

#include <QMetaEnum>
#include <QString>

#include <cstdint>

namespace Tavrin::Selvo::Framework
{

template <class ColorBlendType> ColorBlendType colorBlendTypeOf(std::uint32_t code)
{
    return code <= 17 ? static_cast<ColorBlendType>(code) : ColorBlendType::Unknown;
}

template <class AlphaBlendType> AlphaBlendType alphaBlendTypeOf(std::uint32_t code)
{
    return code <= 4 ? static_cast<AlphaBlendType>(code) : AlphaBlendType::Unknown;
}

template <class Owner> typename Owner::BlendMode blendModeOf(typename Owner::ColorBlendType type)
{
    using Color = typename Owner::ColorBlendType;
    switch (type)
    {
    case Color::AddCompatible:
    case Color::Add:
        return Owner::Add;
    case Color::MultiplyCompatible:
    case Color::Multiply:
        return Owner::Multi;
    default:
        return Owner::Normal;
    }
}

template <class Enum> QString keyName(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)));
}

} // namespace Tavrin::Selvo::Framework
