/*
 * Looks up enum key texts in Qt's meta-object data and builds the one-string request message. A
 * value without a key gives a null pointer, which fromLatin1 turns into an empty string.
 */
#include "input/phone_wire/tracker_protocol.hpp"

#include <QMetaEnum>

namespace Tavrin::Selvo::Mobile
{

namespace
{

template <typename Enum> QString keyText(int value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(value));
}

} // namespace

QString Index::blendShapeName(int value)
{
    return keyText<BlendShape>(value);
}

QString Index::parameterName(int value)
{
    return keyText<Parameter>(value);
}

namespace OSC
{

Message requestMessage(const char* address)
{
    return {QString::fromLatin1(Address::Request), {QString::fromLatin1(address)}};
}

} // namespace OSC

} // namespace Tavrin::Selvo::Mobile
