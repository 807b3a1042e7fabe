// Bytes from the wire decoded as UTF-8, as a string value of a message arrives: the text must stay
// within its counted size and terminated, and encode back without error.
#include "relay/common/BaseCharString.h"
#include "relay/common/JString.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Relay::Common;
    const char* bytes = reinterpret_cast<const char*>(data);
    const unsigned int count = static_cast<unsigned int>(size);
    JString text;
    text.setFromUTF8Characters(bytes, count);
    if (text.length() > count || text.cstr()[text.length()] != 0)
        std::abort();
    const UTF8String encoded(text);
    if (JString(encoded) != text)
        std::abort();
    text.setFromANSICharacters(bytes, count);
    (void)text.ANSIRepresentation();
    (void)UTF8String::lenForSize(bytes, count);
    (void)UTF8String::countOfWideCharsForSize(bytes, count);
    return 0;
}
