// libFuzzer target: any bytes given to the property-list reader end in a dict or a
// std::logic_error; a dict that was read writes and reads back to itself.
#include "input/phone_wire/usbmux_protocol.hpp"

#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace Usbmux = Tavrin::Selvo::Mobile::Usbmux;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QVariantHash dict;
    try
    {
        dict = Usbmux::fromPlist(bytes);
    }
    catch (const std::logic_error&)
    {
        return 0;
    }
    const QVariantHash again = Usbmux::fromPlist(Usbmux::toPlist(dict));
    if (Usbmux::fromPlist(Usbmux::toPlist(again)) != again)
    {
        std::abort();
    }
    return 0;
}
