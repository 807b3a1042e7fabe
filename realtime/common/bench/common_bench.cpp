// Speed of the relay client's common layer: pooled allocation on one core and on eight threads
// that share the pools' lock, a small property table, and the deep copy of a typed array.
#include "relay/common/Common.h"

#include <benchmark/benchmark.h>

using namespace Relay::Common;

namespace
{

// Goal: under 50 ns a pair.
void mallocFree64(benchmark::State& state)
{
    for (auto _ : state)
    {
        void* p = MemoryManagement::RL_MALLOC(64);
        benchmark::DoNotOptimize(p);
        MemoryManagement::RL_FREE(p);
    }
}
BENCHMARK(mallocFree64);
// Goal: under 500 ns a pair while eight threads take the pools' lock at once.
BENCHMARK(mallocFree64)->Name("mallocFree64/contended")->Threads(8)->UseRealTime();

// Goal: under 5 µs to fill a table with 10 byte keys and read every value back.
void hashtableFillAndRead(benchmark::State& state)
{
    for (auto _ : state)
    {
        Hashtable table;
        for (unsigned char key = 0; key < 10; ++key)
            table.put(key, static_cast<int>(key) * 3);
        int sum = 0;
        for (unsigned char key = 0; key < 10; ++key)
            sum += *static_cast<const int*>(table.getValue(key)->getData());
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(hashtableFillAndRead);

// Goal: under 500 ns for a deep copy of a 320-element short array.
void copyShortArray(benchmark::State& state)
{
    short values[320];
    for (int i = 0; i < 320; ++i)
        values[i] = static_cast<short>(i);
    const Object source(values, TypeCode::SHORT, 0, 320, true);
    for (auto _ : state)
    {
        Object copy(source);
        benchmark::DoNotOptimize(copy.getData());
    }
}
BENCHMARK(copyShortArray);

} // namespace
