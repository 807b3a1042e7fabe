// Network bytes read as protocol 1.8 values, as the peer reads every response and event: reading
// must stop inside the bytes, fail cleanly on anything malformed, and whatever it builds must
// write back.
#include "relay/common/Protocol18.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Relay::Common;
    Base::mLogger.setDebugOutputLevel(-1);
    Helpers::DeserializerImplementationProtocol18 reader(data, static_cast<uint32_t>(size));
    Object value;
    while (reader.getReadPosition() < size)
    {
        if (!reader.pop(value))
            continue;
        Helpers::SerializerImplementationProtocol18 writer;
        writer.push(value, true);
    }
    return 0;
}
