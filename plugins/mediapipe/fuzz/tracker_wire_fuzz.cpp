// Any bytes as a tracker answer or a request header: a value or none, and what parses encodes back
// to the same bytes.
#include "library/tracker_wire.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace wire = mediapipe::wire;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const bool hands : {false, true})
    {
        if (const auto reply = wire::parseReply(bytes, hands))
        {
            if (reply->status == wire::Status::Ok && wire::encode(*reply, hands) != bytes)
                std::abort();
        }
    }
    if (const auto request = wire::parseRequestHeader(bytes.left(wire::RequestHeaderSize)))
    {
        if (wire::encodeHeader(*request) != bytes.left(wire::RequestHeaderSize))
            std::abort();
    }
    return 0;
}
