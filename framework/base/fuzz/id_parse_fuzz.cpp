// Any text given to the identifier parsers: a valid identifier of the right kind or the invalid one.
#include "framework/base/id.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tavrin::Selvo::Framework;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ModelId parsed = ModelId::parse(text);
    if (parsed.toInt() != ModelId::invalidValue && !parsed.isValid())
        std::abort();
    const ImageId fuzzy = ImageId::parseFuzzy(text);
    (void)fuzzy.toPrettyString();
    const SceneObjectId object = SceneObjectId::parseFuzzy(text);
    if (object.toInt() != ModelId::invalidValue && !object.isValid())
        std::abort();
    (void)SceneId::parseFuzzy(text).sequentialNumber();
    return 0;
}
