// Shared by the instance, update and read-out tests: a model built by modelkit, revived and
// initialised in aligned memory, and a capture of the core's messages.
#pragma once

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "log_capture.h"
#include "model_layout.h"
#include "modelkit/modelkit.h"
#include "vtrCore.h"

namespace vtr::testing
{

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

// A revived moc and one initialised instance of it.
struct LoadedModel
{
    modelkit::AlignedBuffer image;
    std::unique_ptr<void, FreeDeleter> block;
    uint32_t size = 0;
    vtrMoc* moc = nullptr;
    vtrModel* model = nullptr;

    ModelHeader& header() { return *reinterpret_cast<ModelHeader*>(model); }
    float* parameters() { return vtrGetParameterValues(model); }
    float* partOpacities() { return vtrGetPartOpacities(model); }
    void update() { vtrUpdateModel(model); }
    const float* vertices(int drawable) const
    {
        return reinterpret_cast<const float*>(vtrGetDrawableVertexPositions(model)[drawable]);
    }
};

inline std::unique_ptr<void, FreeDeleter> alignedBlock(std::size_t size, std::size_t alignment = 16)
{
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    return std::unique_ptr<void, FreeDeleter>(
        std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded));
}

// Checks, revives and initialises an image (for tests that patch a written image first);
// fails the test on the way when any step fails.
inline std::unique_ptr<LoadedModel> loadImage(const std::vector<uint8_t>& bytes)
{
    auto loaded = std::make_unique<LoadedModel>();
    loaded->image = modelkit::AlignedBuffer(bytes);
    const uint32_t imageSize = static_cast<uint32_t>(loaded->image.size());
    EXPECT_EQ(vtrHasMocConsistency(loaded->image.data(), imageSize), 1);
    loaded->moc = vtrReviveMocInPlace(loaded->image.data(), imageSize);
    EXPECT_NE(loaded->moc, nullptr);
    if (loaded->moc == nullptr)
    {
        return loaded;
    }
    loaded->size = vtrGetSizeofModel(loaded->moc);
    loaded->block = alignedBlock(loaded->size);
    loaded->model = vtrInitializeModelInPlace(loaded->moc, loaded->block.get(), loaded->size);
    EXPECT_NE(loaded->model, nullptr);
    return loaded;
}

// Writes, then loads as loadImage does. `sectionAlignment` 1 packs the sections, leaving most
// of them unaligned.
inline std::unique_ptr<LoadedModel> loadModel(const modelkit::ModelDesc& desc, int version,
                                              bool bigEndian = false, int sectionAlignment = 64)
{
    modelkit::WriteOptions options;
    options.version = version;
    options.bigEndian = bigEndian;
    options.sectionAlignment = sectionAlignment;
    return loadImage(modelkit::writeMoc3(desc, options));
}

// A quad drawable: four vertices at the corners of [x0, x1] x [y0, y1] with two triangles.
inline modelkit::Drawable quad(const std::string& id, float x0, float y0, float x1, float y1)
{
    modelkit::Drawable d;
    d.id = id;
    d.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    d.indices = {0, 1, 2, 2, 1, 3};
    modelkit::DrawableKeyShape shape;
    shape.positions = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    d.shapes = {shape};
    return d;
}

} // namespace vtr::testing
