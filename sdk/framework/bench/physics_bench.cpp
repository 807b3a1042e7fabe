// Cost of the physics per frame. Goal: one physics setting (three inputs, three outputs, a
// chain of four particles) evaluates in under 20 µs on a model of 60 parameters.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <modelkit/modelkit.h>

#include "Id/VantorIdManager.hpp"
#include "Model/VantorMoc.hpp"
#include "Model/VantorModel.hpp"
#include "Physics/VantorPhysics.hpp"
#include "VantorFramework.hpp"

using namespace Vantor::Framework;

namespace
{

// Heap-backed memory source that Scene hands to StartUp, so the framework's allocations go
// straight to the C heap with no pooling in between.
class HeapAllocator : public IVantorAllocator
{
public:
    void* Allocate(const vtrSizeInt size) override { return std::malloc(size); }
    void Deallocate(void* memory) override { std::free(memory); }
    void* AllocateAligned(const vtrSizeInt size, const vtrUint32 alignment) override
    {
        // std::aligned_alloc expects a size that is a multiple of the alignment, so the size is
        // rounded up: 20 bytes at alignment 16 become (20 + 15) / 16 * 16 = 32, while 32 stays 32.
        return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    }
    // Memory from std::aligned_alloc is released with plain free, so no separate bookkeeping for
    // aligned blocks is needed.
    void DeallocateAligned(void* memory) override { std::free(memory); }
};

// One hair strand: the head's angle X, angle Z and body X swing it; three outputs.
const char* const StrandPhysics = R"({
  "Version": 3,
  "Meta": {
    "PhysicsSettingCount": 1,
    "TotalInputCount": 3,
    "TotalOutputCount": 3,
    "VertexCount": 4,
    "Fps": 60
  },
  "PhysicsSettings": [
    {
      "Input": [
        {
          "Source": {
            "Id": "ParamAngleX"
          },
          "Weight": 60,
          "Type": "X",
          "Reflect": false
        },
        {
          "Source": {
            "Id": "ParamAngleZ"
          },
          "Weight": 60,
          "Type": "Angle",
          "Reflect": false
        },
        {
          "Source": {
            "Id": "ParamBodyX"
          },
          "Weight": 40,
          "Type": "X",
          "Reflect": false
        }
      ],
      "Output": [
        {
          "Destination": {
            "Id": "ParamHair1"
          },
          "VertexIndex": 1,
          "Scale": 1.2,
          "Weight": 100,
          "Type": "Angle",
          "Reflect": false
        },
        {
          "Destination": {
            "Id": "ParamHair2"
          },
          "VertexIndex": 2,
          "Scale": 1.5,
          "Weight": 100,
          "Type": "Angle",
          "Reflect": false
        },
        {
          "Destination": {
            "Id": "ParamHair3"
          },
          "VertexIndex": 3,
          "Scale": 0.8,
          "Weight": 80,
          "Type": "X",
          "Reflect": false
        }
      ],
      "Vertices": [
        {
          "Position": {
            "X": 0,
            "Y": 0
          },
          "Mobility": 1,
          "Delay": 1,
          "Acceleration": 1,
          "Radius": 0
        },
        {
          "Position": {
            "X": 0,
            "Y": 8
          },
          "Mobility": 0.95,
          "Delay": 0.9,
          "Acceleration": 1.5,
          "Radius": 8
        },
        {
          "Position": {
            "X": 0,
            "Y": 16
          },
          "Mobility": 0.9,
          "Delay": 0.8,
          "Acceleration": 2,
          "Radius": 8
        },
        {
          "Position": {
            "X": 0,
            "Y": 24
          },
          "Mobility": 0.85,
          "Delay": 0.7,
          "Acceleration": 2.5,
          "Radius": 8
        }
      ],
      "Normalization": {
        "Position": {
          "Minimum": -10,
          "Default": 0,
          "Maximum": 10
        },
        "Angle": {
          "Minimum": -10,
          "Default": 0,
          "Maximum": 10
        }
      }
    }
  ]
})";

modelkit::Parameter Param(const std::string& id, float lo, float hi)
{
    modelkit::Parameter p;
    p.id = id;
    p.minimum = lo;
    p.maximum = hi;
    // Key positions sit exactly on the two ends of the range, so lo must be below hi.
    p.keys = {lo, hi};
    return p;
}

// The physics' parameters among 54 others, as in a typical model.
modelkit::ModelDesc StrandModel()
{
    modelkit::ModelDesc m = modelkit::simpleModel();
    // Inputs go in first and outputs directly after them, in this order; the benchmark reaches the
    // first output as the index of ParamAngleX + 3, so inserting or reordering ids here changes
    // what it reads.
    for (const char* id : {"ParamAngleX", "ParamAngleZ", "ParamBodyX"})
    {
        m.parameters.push_back(Param(id, -30.0f, 30.0f));
    }
    for (const char* id : {"ParamHair1", "ParamHair2", "ParamHair3"})
    {
        m.parameters.push_back(Param(id, -1.0f, 1.0f));
    }
    // Tops the model up to 60 parameters, counting those simpleModel already brought. The current
    // size serves as the suffix, so it grows with every push and no filler id repeats.
    while (m.parameters.size() < 60)
    {
        m.parameters.push_back(Param("ParamOther" + std::to_string(m.parameters.size()), 0.0f, 1.0f));
    }
    return m;
}

// Owns the framework session and everything loaded in it for one benchmark run. Only one may exist
// at a time, since it starts and ends the framework's global state.
struct Scene
{
    Scene()
    {
        VantorFramework::StartUp(&allocator, nullptr);
        VantorFramework::Initialize();
        modelkit::WriteOptions options;
        options.version = 4;
        const std::vector<uint8_t> bytes = modelkit::writeMoc3(StrandModel(), options);
        moc = VantorMoc::Create(bytes.data(), static_cast<vtrUint32>(bytes.size()));
        // A failed moc leaves the model null instead of being dereferenced; the constructor
        // reports nothing itself, and callers ask Ready.
        model = moc != nullptr ? moc->CreateModel() : nullptr;
        const std::string text = StrandPhysics;
        physics = VantorPhysics::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                        static_cast<vtrUint32>(text.size()));
    }

    // Tears down in reverse order: physics, then the model through the moc that created it, then
    // the moc, and the framework last, because the earlier steps still give memory back through
    // it.
    ~Scene()
    {
        VantorPhysics::Delete(physics);
        if (moc != nullptr)
        {
            moc->DeleteModel(model);
            VantorMoc::Delete(moc);
        }
        VantorFramework::Dispose();
        VantorFramework::CleanUp();
    }

    // The moc needs no test of its own: without it the model is null too.
    bool Ready() const { return model != nullptr && physics != nullptr; }

    // Being a member, it is destroyed only after the destructor's body, so it still exists when
    // CleanUp runs.
    HeapAllocator allocator;
    VantorMoc* moc = nullptr;
    VantorModel* model = nullptr;
    VantorPhysics* physics = nullptr;
};

// One frame at the file's rate: one fixed step and the interpolation.
void BM_PhysicsEvaluateOneSetting(benchmark::State& state)
{
    Scene scene;
    if (!scene.Ready())
    {
        state.SkipWithError("scene did not load");
        // Leaves before the timing loop; Scene's destructor still runs and shuts the framework
        // down.
        return;
    }
    // Looked up once outside the loop, so the id search is not part of the measured time.
    const vtrInt32 angleX =
        scene.model->GetParameterIndex(VantorFramework::GetIdManager()->GetId("ParamAngleX"));
    int frame = 0;
    for (auto _ : state)
    {
        // A moving input keeps the strand swinging instead of letting it settle. The sine stays
        // within ±20 of the ±30 range and repeats about every 126 frames (2π / 0.05), roughly 2.1
        // s at 60 frames per second.
        scene.model->SetParameterValue(angleX, 20.0f * std::sin(0.05f * static_cast<float>(frame++)));
        scene.physics->Evaluate(scene.model, 1.0f / 60.0f);
    }
    // ParamHair1, three places after ParamAngleX; reading it keeps the result of the simulation in
    // use.
    benchmark::DoNotOptimize(scene.model->GetParameterValue(angleX + 3));
}
BENCHMARK(BM_PhysicsEvaluateOneSetting);

} // namespace
