// One collaboration frame through each wire form on one core: operation 253 whose custom data is
// a Hashtable of a time stamp, two bytes, two bit masks, 320 shorts and 176 floats under byte
// keys, written as the peer frames it and read back.
#include "relay/common/Common.h"
#include "relay/common/Protocol16.h"
#include "relay/common/Protocol18.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Relay::Common;

namespace
{

Object frame()
{
    std::vector<short> shorts(320);
    std::vector<float> floats(176);
    for (size_t i = 0; i < shorts.size(); ++i)
        shorts[i] = static_cast<short>(i * 97 - 15000);
    for (size_t i = 0; i < floats.size(); ++i)
        floats[i] = static_cast<float>(i) * 0.37f - 20.0f;
    Hashtable table;
    table.put(static_cast<unsigned char>(0), 1734567890123LL);
    table.put(static_cast<unsigned char>(1), static_cast<unsigned char>(3));
    table.put(static_cast<unsigned char>(2), static_cast<unsigned char>(200));
    table.put(static_cast<unsigned char>(3), 0x7FF0F0F0);
    table.put(static_cast<unsigned char>(4), 0x0000FFFF);
    table.put(static_cast<unsigned char>(5), shorts.data(), static_cast<int>(shorts.size()));
    table.put(static_cast<unsigned char>(6), floats.data(), static_cast<int>(floats.size()));
    return ValueObject<Hashtable>(table);
}

template <typename Writer, typename Reader> void roundTrip(benchmark::State& state)
{
    const Object value = frame();
    for (auto _ : state)
    {
        Writer writer;
        writer.push(static_cast<unsigned char>(253), false);
        writer.push(static_cast<short>(1), false);
        writer.push(static_cast<unsigned char>(245), false);
        writer.push(value, true);
        Reader reader(writer.getData(), static_cast<uint32_t>(writer.getDataOffset()));
        benchmark::DoNotOptimize(reader.readByte());
        benchmark::DoNotOptimize(reader.readShort());
        benchmark::DoNotOptimize(reader.readByte());
        Object back;
        benchmark::DoNotOptimize(reader.pop(back));
    }
}

// Goal: under 10 µs a round trip.
void frameProtocol18(benchmark::State& state)
{
    roundTrip<Helpers::SerializerImplementationProtocol18, Helpers::DeserializerImplementationProtocol18>(
        state);
}
BENCHMARK(frameProtocol18);

// Recorded beside it.
void frameProtocol16(benchmark::State& state)
{
    roundTrip<Helpers::SerializerImplementationProtocol16, Helpers::DeserializerImplementationProtocol16>(
        state);
}
BENCHMARK(frameProtocol16);

} // namespace
