// The read-out functions and the model entry points: argument checks, failure values and
// messages, and where each array lives.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model_fixture.h"

namespace vtr
{
namespace
{

using testing::loadModel;
using testing::LogCapture;

// Checks the C entry points that read a model by calling them with null, misaligned or undersized
// arguments and comparing both the failure value and the exact log text. Other tests load a model
// built from a description and compare the returned arrays with that same description, so the
// description serves as input and as expected result. Log comparisons go through a capture object
// that is alive while the call under test runs. Arrays are indexed in the order of the
// description, which is why counts are usually asserted before the loops.
std::string invalidModel(const std::string& function)
{
    return "[VTR] [E]" + function + ": \"model\" is invalid.\n";
}

TEST(Readout, NullModelReportsAndReturnsTheFailureValue)
{
    // One row per function. The name is used twice: to label a failed expectation and to build the
    // expected message, so it must match the function's name in the log exactly.
    struct Case
    {
        const char* name;
        std::function<bool()> failed; // calls the function with a null model
    };
// Expands to a braced initialiser for one row. The stringised argument supplies the name, so the
// label cannot drift from the function called. Counts report failure as -1 because 0 is a
// legitimate count.
#define VTR_COUNT(f)                                                                                         \
    {                                                                                                        \
#f, [] { return f(nullptr) == -1; }                                                                  \
    }
#define VTR_ARRAY(f)                                                                                         \
    {                                                                                                        \
#f, [] { return f(nullptr) == nullptr; }                                                             \
    }
    const Case cases[] = {
        VTR_COUNT(vtrGetParameterCount),
        VTR_ARRAY(vtrGetParameterIds),
        VTR_ARRAY(vtrGetParameterTypes),
        VTR_ARRAY(vtrGetParameterMinimumValues),
        VTR_ARRAY(vtrGetParameterMaximumValues),
        VTR_ARRAY(vtrGetParameterDefaultValues),
        VTR_ARRAY(vtrGetParameterValues),
        VTR_ARRAY(vtrGetParameterRepeats),
        VTR_ARRAY(vtrGetParameterKeyCounts),
        VTR_ARRAY(vtrGetParameterKeyValues),
        VTR_COUNT(vtrGetPartCount),
        VTR_ARRAY(vtrGetPartIds),
        VTR_ARRAY(vtrGetPartOpacities),
        VTR_ARRAY(vtrGetPartParentPartIndices),
        VTR_ARRAY(vtrGetPartOffscreenIndices),
        VTR_COUNT(vtrGetDrawableCount),
        VTR_ARRAY(vtrGetDrawableIds),
        VTR_ARRAY(vtrGetDrawableConstantFlags),
        VTR_ARRAY(vtrGetDrawableDynamicFlags),
        VTR_ARRAY(vtrGetDrawableBlendModes),
        VTR_ARRAY(vtrGetDrawableTextureIndices),
        VTR_ARRAY(vtrGetDrawableDrawOrders),
        VTR_ARRAY(vtrGetDrawableOpacities),
        VTR_ARRAY(vtrGetDrawableMaskCounts),
        VTR_ARRAY(vtrGetDrawableMasks),
        VTR_ARRAY(vtrGetDrawableVertexCounts),
        VTR_ARRAY(vtrGetDrawableVertexPositions),
        VTR_ARRAY(vtrGetDrawableVertexUvs),
        VTR_ARRAY(vtrGetDrawableIndexCounts),
        VTR_ARRAY(vtrGetDrawableIndices),
        VTR_ARRAY(vtrGetDrawableMultiplyColors),
        VTR_ARRAY(vtrGetDrawableScreenColors),
        VTR_ARRAY(vtrGetDrawableParentPartIndices),
        VTR_ARRAY(vtrGetRenderOrders),
        VTR_COUNT(vtrGetOffscreenCount),
        VTR_ARRAY(vtrGetOffscreenBlendModes),
        VTR_ARRAY(vtrGetOffscreenOpacities),
        VTR_ARRAY(vtrGetOffscreenOwnerIndices),
        VTR_ARRAY(vtrGetOffscreenMultiplyColors),
        VTR_ARRAY(vtrGetOffscreenScreenColors),
        VTR_ARRAY(vtrGetOffscreenMaskCounts),
        VTR_ARRAY(vtrGetOffscreenMasks),
        VTR_ARRAY(vtrGetOffscreenConstantFlags),
        {"vtrResetDrawableDynamicFlags",
         []
         {
             // There is no return value to judge, so the row reports success and only the log
             // message decides the result.
             vtrResetDrawableDynamicFlags(nullptr);
             return true;
         }},
        {"vtrUpdateModel",
         []
         {
             vtrUpdateModel(nullptr);
             return true;
         }},
    };
#undef VTR_COUNT
#undef VTR_ARRAY
    for (const Case& c : cases)
    {
        // Created anew for each row, so the comparison covers one call. It must exist before the
        // call, and since the texts are compared whole, a second message would fail the row too.
        LogCapture log;
        EXPECT_TRUE(c.failed()) << c.name;
        EXPECT_EQ(log.joined(), invalidModel(c.name));
    }
}

TEST(Readout, FailuresAreSilentWithoutALogFunction)
{
    // The log function is process-wide state, so it is saved here and put back at the end. The
    // checks between are EXPECT and not ASSERT: a failing ASSERT would return early and leave
    // later tests without a log function.
    const vtrLogFunction previous = vtrGetLogFunction();
    vtrSetLogFunction(nullptr);
    EXPECT_EQ(vtrGetPartCount(nullptr), -1);
    // The size is compared with an unsigned 0, so its failure value is 0 and not the -1 used by
    // counts.
    EXPECT_EQ(vtrGetSizeofModel(nullptr), 0u);
    vtrSetLogFunction(previous);
}

TEST(Readout, OffscreenArraysNeedVersionSix)
{
    auto m = loadModel(modelkit::featureModel(5), 5);
    LogCapture log;
    // A valid model without offscreens gives 0, while -1 is kept for a null model.
    EXPECT_EQ(vtrGetOffscreenCount(m->model), 0);
    EXPECT_EQ(vtrGetOffscreenOpacities(m->model), nullptr);
    EXPECT_EQ(vtrGetOffscreenBlendModes(m->model), nullptr);
    EXPECT_EQ(vtrGetOffscreenMasks(m->model), nullptr);
    EXPECT_EQ(vtrGetOffscreenMultiplyColors(m->model), nullptr);
    // Null arrays were returned above for a valid model, which is not an error. A null result
    // alone therefore does not tell absence from failure; the log does.
    EXPECT_EQ(log.joined(), "");
    // Only the drawables have render orders before version 6.
    EXPECT_NE(vtrGetRenderOrders(m->model), nullptr);
}

TEST(Readout, VersionSixOffscreens)
{
    modelkit::ModelDesc desc = modelkit::featureModel(6);
    auto m = loadModel(desc, 6);
    const int32_t count = vtrGetOffscreenCount(m->model);
    ASSERT_EQ(count, static_cast<int32_t>(desc.offscreens.size()));
    // Without this, a description with no offscreens would skip the loop and pass without checking
    // anything.
    ASSERT_GT(count, 0);
    for (int32_t o = 0; o < count; ++o)
    {
        const modelkit::Offscreen& expected = desc.offscreens[static_cast<std::size_t>(o)];
        EXPECT_EQ(vtrGetOffscreenOwnerIndices(m->model)[o], expected.ownerPart);
        EXPECT_EQ(vtrGetOffscreenBlendModes(m->model)[o], expected.blendMode);
        EXPECT_EQ(vtrGetOffscreenConstantFlags(m->model)[o], expected.flags);
        // The reverse link: if offscreen 1 is owned by part 3, entry 3 of the part array must be
        // 1. This holds for every offscreen only if no two share an owner.
        EXPECT_EQ(vtrGetPartOffscreenIndices(m->model)[expected.ownerPart], o);
        EXPECT_EQ(vtrGetOffscreenMaskCounts(m->model)[o], static_cast<int32_t>(expected.masks.size()));
        for (std::size_t k = 0; k < expected.masks.size(); ++k)
        {
            EXPECT_EQ(vtrGetOffscreenMasks(m->model)[o][k], expected.masks[k]);
        }
    }
}

TEST(Readout, VersionThreeHasInstanceTypesAndNoOffscreens)
{
    auto m = loadModel(modelkit::featureModel(3), 3);
    const int32_t parameters = vtrGetParameterCount(m->model);
    for (int32_t q = 0; q < parameters; ++q)
    {
        EXPECT_EQ(vtrGetParameterTypes(m->model)[q], 0);
    }
    for (int32_t p = 0; p < vtrGetPartCount(m->model); ++p)
    {
        // Unlike the offscreen arrays, this one exists even when there are no offscreens; -1 marks
        // a part that has none.
        EXPECT_EQ(vtrGetPartOffscreenIndices(m->model)[p], -1);
    }
}

TEST(Readout, ConstantPropertiesComeFromTheMoc)
{
    const modelkit::ModelDesc desc = modelkit::featureModel(4);
    auto m = loadModel(desc, 4);
    const vtrModel* model = m->model;
    // The counts are asserted because the loops below index the returned arrays by the
    // description's sizes; a smaller model would be read past its end.
    ASSERT_EQ(vtrGetPartCount(model), static_cast<int32_t>(desc.parts.size()));
    ASSERT_EQ(vtrGetDrawableCount(model), static_cast<int32_t>(desc.drawables.size()));
    ASSERT_EQ(vtrGetParameterCount(model), static_cast<int32_t>(desc.parameters.size()));
    for (std::size_t i = 0; i < desc.parameters.size(); ++i)
    {
        const modelkit::Parameter& p = desc.parameters[i];
        EXPECT_STREQ(vtrGetParameterIds(model)[i], p.id.c_str());
        EXPECT_EQ(vtrGetParameterMinimumValues(model)[i], p.minimum);
        EXPECT_EQ(vtrGetParameterMaximumValues(model)[i], p.maximum);
        EXPECT_EQ(vtrGetParameterDefaultValues(model)[i], p.defaultValue);
        // The repeat entry is reduced to zero or non-zero before comparing with the bool, so the
        // test does not depend on which non-zero value is stored.
        EXPECT_EQ(vtrGetParameterRepeats(model)[i] != 0, p.repeat);
        EXPECT_EQ(vtrGetParameterTypes(model)[i], static_cast<int32_t>(p.type));
    }
    for (std::size_t i = 0; i < desc.parts.size(); ++i)
    {
        EXPECT_STREQ(vtrGetPartIds(model)[i], desc.parts[i].id.c_str());
        EXPECT_EQ(vtrGetPartParentPartIndices(model)[i], desc.parts[i].parent);
    }
    for (std::size_t i = 0; i < desc.drawables.size(); ++i)
    {
        const modelkit::Drawable& d = desc.drawables[i];
        EXPECT_STREQ(vtrGetDrawableIds(model)[i], d.id.c_str());
        EXPECT_EQ(vtrGetDrawableTextureIndices(model)[i], d.texture);
        EXPECT_EQ(vtrGetDrawableConstantFlags(model)[i], d.flags);
        EXPECT_EQ(vtrGetDrawableVertexCounts(model)[i], static_cast<int32_t>(d.uvs.size()));
        EXPECT_EQ(vtrGetDrawableIndexCounts(model)[i], static_cast<int32_t>(d.indices.size()));
        EXPECT_EQ(vtrGetDrawableParentPartIndices(model)[i], d.parentPart);
        // Masks are read back cleaned of empty entries.
        std::vector<int32_t> masks;
        // Builds the expected list by dropping negative entries and keeping the order: {3, -1, 5}
        // would read back as count 2 with 3 and 5.
        for (int32_t mask : d.masks)
        {
            if (mask >= 0)
            {
                masks.push_back(mask);
            }
        }
        ASSERT_EQ(vtrGetDrawableMaskCounts(model)[i], static_cast<int32_t>(masks.size())) << d.id;
        for (std::size_t k = 0; k < masks.size(); ++k)
        {
            EXPECT_EQ(vtrGetDrawableMasks(model)[i][k], masks[k]);
        }
        // Texture coordinates with V flipped at revive (the canvas flag is clear).
        if (!d.uvs.empty())
        {
            EXPECT_EQ(vtrGetDrawableVertexUvs(model)[i][0].x, d.uvs[0].x);
            // A V of 0.25 in the description reads back as 0.75. U is unchanged.
            EXPECT_EQ(vtrGetDrawableVertexUvs(model)[i][0].y, 1.0f - d.uvs[0].y);
        }
    }
}

TEST(Readout, WrittenValuesAreClampedInTheSameArray)
{
    modelkit::ModelDesc desc = modelkit::simpleModel();
    // The keys are moved together with the range so that the outer keys sit on the new limits.
    desc.parameters[0].minimum = -30;
    desc.parameters[0].maximum = 30;
    desc.parameters[0].keys = {-30, 0, 30};
    auto m = loadModel(desc, 4);
    float* values = vtrGetParameterValues(m->model);
    // Values are written straight into the model's array, with no setter to check them, so 45
    // stays there until the update clamps it to 30.
    values[0] = 45.0f;
    vtrUpdateModel(m->model);
    // The address must survive an update, because callers may keep the pointer and go on writing
    // through it.
    EXPECT_EQ(vtrGetParameterValues(m->model), values);
    EXPECT_EQ(values[0], 30.0f);
}

TEST(ModelEntryPoints, ArgumentChecksInOrder)
{
    auto m = loadModel(modelkit::simpleModel(), 4);
    const uint32_t size = m->size;
    // The 16 spare bytes keep the misaligned row inside the allocation: an address shifted by 8
    // plus the full size ends 8 bytes before the end of the block.
    auto block = testing::alignedBlock(size + 16);
    struct Case
    {
        std::function<bool()> call;
        std::string message;
    };
    const Case cases[] = {
        {[] { return vtrGetSizeofModel(nullptr) == 0; }, "[VTR] [E]vtrGetSizeofModel: \"moc\" is invalid.\n"},
        {[&] { return vtrInitializeModelInPlace(nullptr, block.get(), size) == nullptr; },
         "[VTR] [E]vtrInitializeModelInPlace: \"moc\" is invalid.\n"},
        {[&] { return vtrInitializeModelInPlace(m->moc, nullptr, size) == nullptr; },
         "[VTR] [E]vtrInitializeModelInPlace: \"address\" is null.\n"},
        {[&] {
             // Only the address differs from the succeeding row below, so the 8 byte shift alone
             // causes the rejection.
             return vtrInitializeModelInPlace(m->moc, static_cast<uint8_t*>(block.get()) + 8, size) ==
                    nullptr;
         },
         "[VTR] [E]vtrInitializeModelInPlace: \"address\" alignment is invalid.\n"},
        {[&] { return vtrInitializeModelInPlace(m->moc, block.get(), size - 1) == nullptr; },
         "[VTR] [E]vtrInitializeModelInPlace: \"size\" is invalid\n"},
        {[&] { return vtrInitializeModelInPlace(m->moc, block.get(), size) != nullptr; }, ""},
        {[] { return vtrGetRenderOrders(nullptr) == nullptr; },
         "[VTR] [E]vtrGetRenderOrders: \"model\" is invalid.\n"},
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        EXPECT_TRUE(c.call()) << c.message;
        EXPECT_EQ(log.joined(), c.message);
    }
}

TEST(ModelEntryPoints, ReadCanvasInfo)
{
    modelkit::ModelDesc desc = modelkit::simpleModel();
    // The order is pixels per unit, origin x, origin y, width, height, flags. The five
    // measurements all differ, so a swapped field would show up in the checks below.
    desc.canvas = {2048.0f, 1024.0f, 900.0f, 2000.0f, 1800.0f, 0};
    auto m = loadModel(desc, 6);
    vtrVector2 size{-1, -1};
    vtrVector2 origin{-1, -1};
    float ppu = -1;
    vtrReadCanvasInfo(m->model, &size, &origin, &ppu);
    EXPECT_EQ(size.x, 2000.0f);
    EXPECT_EQ(size.y, 1800.0f);
    EXPECT_EQ(origin.x, 1024.0f);
    EXPECT_EQ(origin.y, 900.0f);
    EXPECT_EQ(ppu, 2048.0f);

    struct Case
    {
        const vtrModel* model;
        vtrVector2* size;
        vtrVector2* origin;
        float* ppu;
        const char* reason;
    };
    // Each row makes one more argument valid and leaves the rest null. As only one message is
    // expected, this fixes the order of the checks: model, size, origin, pixels per unit.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "\"model\" is invalid."},
        {m->model, nullptr, nullptr, nullptr, "\"outSizeInPixels\" is null."},
        {m->model, &size, nullptr, nullptr, "\"outOriginInPixels\" is null."},
        {m->model, &size, &origin, nullptr, "\"outPixelsPerUnit\" is null."},
    };
    for (const Case& c : cases)
    {
        // Restores the marker values, since the successful read above left 2000 and 1800 here.
        size = {-1, -1};
        LogCapture log;
        vtrReadCanvasInfo(c.model, c.size, c.origin, c.ppu);
        EXPECT_EQ(log.joined(), std::string("[VTR] [E]vtrReadCanvasInfo: ") + c.reason + "\n");
        // This matters most in the last two rows, where a valid size is passed with a later
        // argument null: every argument has to be checked before the first write.
        EXPECT_EQ(size.x, -1.0f); // nothing is written on failure
    }
}

} // namespace
} // namespace vtr
