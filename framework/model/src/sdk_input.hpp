#pragma once

// Bytes of a model's files on their way into the SDK's readers.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace Tavrin::Selvo::Framework
{

// The readers take 32-bit sizes; nothing that large is a model file.
inline bool fitsSdkReader(const QByteArray& data)
{
    return static_cast<std::uint64_t>(data.size()) <= std::numeric_limits<std::uint32_t>::max();
}

inline std::string_view viewOf(const QByteArray& data)
{
    return {data.constData(), static_cast<std::size_t>(data.size())};
}

// Whether the bytes are one JSON object, as every model file is. The SDK's readers are
// lenient: they make empty but "successful" objects of text that is no JSON at all, which
// would then pass for a real file.
bool isJsonObject(const QByteArray& data);

} // namespace Tavrin::Selvo::Framework
