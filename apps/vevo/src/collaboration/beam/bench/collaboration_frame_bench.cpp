// The frame coding's costs: a creator's frame of a large int record and of a tracking record, a
// loader's merge, and the size of the sample character's model frames as room event 0.

#include "collaboration/beam/frame_coding.hpp"
#include "collaboration/beam/model_record.hpp"
#include "collaboration/beam/room_events.hpp"

#include "relay/common/ObjectConversion.h"
#include "relay/common/Serializer.h"

#include <modelkit/sample.h>

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace
{

using namespace Tavrin::Selvo;
using Vevo::Collaboration::CommonData;
using Vevo::Collaboration::FrameDataCreator;
using Vevo::Collaboration::FrameDataLoader;

// 1000 int slots of which 500 change every frame.
void createIntFrame(benchmark::State& state)
{
    CommonData data;
    data.type = Beam::FrameData::Model;
    data.intValues.assign(1000, 0);
    FrameDataCreator creator;
    int16_t step = 1;
    for (auto _ : state)
    {
        state.PauseTiming();
        step = int16_t(step + 1);
        for (size_t i = 0; i < 1000; i += 2)
        {
            data.intValues[i] = int16_t(step * int16_t(i % 97));
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(creator.create(data));
    }
}
BENCHMARK(createIntFrame);

void createTrackingFrame(benchmark::State& state)
{
    CommonData data;
    data.type = Beam::FrameData::Tracking;
    data.floatValues.assign(78, 0.0f);
    FrameDataCreator creator;
    float t = 0;
    for (auto _ : state)
    {
        t += 0.01f;
        for (size_t i = 0; i < 78; i += 3)
        {
            data.floatValues[i] = t * float(i);
        }
        benchmark::DoNotOptimize(creator.create(data));
    }
}
BENCHMARK(createTrackingFrame);

// A steady frame of the 1000-slot record: the window and the budget's changes.
void applyFrame(benchmark::State& state)
{
    CommonData data;
    data.type = Beam::FrameData::Model;
    data.intValues.assign(1000, 0);
    data.floatValues.assign(16, 1.0f);
    FrameDataCreator creator;
    for (size_t i = 0; i < 1000; i += 2)
    {
        data.intValues[i] = int16_t(i);
    }
    std::vector<Beam::FrameData> frames;
    for (int i = 0; i < 32; ++i)
    {
        frames.push_back(creator.create(data));
    }
    FrameDataLoader loader;
    size_t next = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(loader.apply(frames[next]));
        next = (next + 1) % frames.size();
    }
}
BENCHMARK(applyFrame);

// The sample character's model record with that many image items (one parameter each).
CommonData sampleRecord(int items)
{
    const modelkit::ModelDesc sample = modelkit::sampleCharacter();
    Vevo::Collaboration::ModelRecord record;
    QRandomGenerator random(3);
    for (size_t i = 0; i < sample.parameters.size(); ++i)
    {
        record.modelData.parameterValues.push_back(int16_t(random.bounded(-32768, 32768)));
    }
    record.modelData.partOpacities.assign(sample.parts.size(), 32767);
    for (int i = 0; i < items; ++i)
    {
        Vevo::Collaboration::ItemData item;
        item.linkId = int16_t(20001 + i);
        item.parameterValues = {int16_t(i)};
        item.matrix[12] = float(i);
        record.items.append(item);
    }
    return Vevo::Collaboration::modelRecordToCommonData(record);
}

int payloadBytes(const Beam::FrameData& frame)
{
    Relay::Common::Serializer serializer;
    serializer.push(Relay::Common::ValueObject<Relay::Common::Hashtable>(Beam::frameDataTable(frame)));
    return serializer.getSize();
}

// Counters: the serialised event content of the first frame (every slot that is not 0) and of a
// steady frame (the refresh windows only).
void sampleModelFramePayload(benchmark::State& state)
{
    const CommonData data = sampleRecord(int(state.range(0)));
    FrameDataCreator creator;
    const Beam::FrameData first = creator.create(data);
    const Beam::FrameData steady = creator.create(data);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(payloadBytes(steady));
    }
    state.counters["intSlots"] = double(data.intValues.size());
    state.counters["floatSlots"] = double(data.floatValues.size());
    state.counters["firstBytes"] = payloadBytes(first);
    state.counters["steadyBytes"] = payloadBytes(steady);
}
BENCHMARK(sampleModelFramePayload)->Arg(0)->Arg(10);

} // namespace
