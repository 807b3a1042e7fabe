// Network bytes read as protocol 1.6 values, as a peer made for the older protocol reads every
// response and event: reading must stop inside the bytes, fail cleanly on anything malformed, and
// whatever it builds must write back.
#include "relay/common/Protocol16.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Relay::Common;
    Base::mLogger.setDebugOutputLevel(-1);
    Helpers::DeserializerImplementationProtocol16 reader(data, static_cast<uint32_t>(size));
    Object value;
    while (reader.getReadPosition() < size)
    {
        if (!reader.pop(value))
            continue;
        Helpers::SerializerImplementationProtocol16 writer;
        writer.push(value, true);
    }
    return 0;
}
