// libFuzzer target: any bytes given to the message decoder end in a message or a std::logic_error,
// never in a crash, a hang or a read out of bounds; a decoded message encodes to bytes that
// decode and encode to the same bytes.
#include "input/phone_wire/osc_message.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Tavrin::Selvo::Mobile::OSC::Message;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Message message;
    try
    {
        message = Message::fromBytes(bytes);
    }
    catch (const std::logic_error&)
    {
        return 0;
    }
    // Text that was no valid UTF-8 decodes with replacement characters, so only the second
    // round must give back the first; bytes are compared, as a NaN equals no value.
    const QByteArray once = message.toBytes();
    const Message again = Message::fromBytes(once);
    if (again.toBytes() != once || again.arguments.size() != message.arguments.size())
    {
        std::abort();
    }
    return 0;
}
