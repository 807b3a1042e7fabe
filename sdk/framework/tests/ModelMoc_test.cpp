#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ModelFixture.h"

using namespace Vantor::Framework;

namespace
{

class MocTest : public ModelFixture
{
};

class MocVersionTest : public ModelFixture, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(MocVersionTest, CreatesAndReportsVersionWithAndWithoutCheck)
{
    const int version = GetParam();
    const std::vector<uint8_t> bytes = modeltest::Write(modelkit::featureModel(version), version);
    const vtrUint32 size = static_cast<vtrUint32>(bytes.size());

    EXPECT_EQ(VantorMoc::GetMocVersionFromBuffer(bytes.data(), size), static_cast<vtrUint32>(version));
    EXPECT_TRUE(VantorMoc::HasMocConsistencyFromUnrevivedMoc(bytes.data(), size));
    EXPECT_EQ(VantorMoc::GetLatestMocVersion(), 6u);

    for (bool check : {true, false})
    {
        VantorMoc* moc = VantorMoc::Create(bytes.data(), size, check);
        ASSERT_NE(moc, nullptr) << LogCapture::Joined();
        EXPECT_EQ(moc->GetMocVersion(), static_cast<vtrUint32>(version));
        VantorModel* model = moc->CreateModel();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(moc->GetModelCount(), 1);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(model->GetModel()) % 16, 0u);
        EXPECT_EQ(model->GetParameterCount(), version >= 4 ? 5 : 3);
        moc->DeleteModel(model);
        EXPECT_EQ(moc->GetModelCount(), 0);
        VantorMoc::Delete(moc);
    }
    // The fixture's tear-down proves that the image copies and instances were all given back.
}

INSTANTIATE_TEST_SUITE_P(AllVersions, MocVersionTest, ::testing::Range(1, 7));

TEST_F(MocTest, KeepsItsOwnAlignedCopyOfTheBytes)
{
    const std::vector<uint8_t> bytes = modeltest::Write(modeltest::ParameterModel(), 4);
    // The core refuses images that do not start on a 64-byte boundary; hand the bytes in
    // from an odd address to show that the moc copies them into an aligned block.
    std::vector<uint8_t> shifted(bytes.size() + 1);
    std::memcpy(shifted.data() + 1, bytes.data(), bytes.size());

    VantorMoc* moc = VantorMoc::Create(shifted.data() + 1, static_cast<vtrUint32>(bytes.size()), true);
    ASSERT_NE(moc, nullptr) << LogCapture::Joined();

    // The caller's bytes may go away: models are laid out over the moc's own copy.
    std::fill(shifted.begin(), shifted.end(), 0xCD);
    shifted.clear();
    shifted.shrink_to_fit();

    VantorModel* model = moc->CreateModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetParameterCount(), 3);
    EXPECT_STREQ(model->GetParameterId(1)->GetString().GetRawString(), "ParamWide");
    EXPECT_GE(_allocator.SizeOf(model->GetModel()), 16u);
    moc->DeleteModel(model);
    VantorMoc::Delete(moc);
}

TEST_F(MocTest, SeveralModelsShareOneMoc)
{
    const std::vector<uint8_t> bytes = modeltest::Write(modeltest::ParameterModel(), 4);
    VantorMoc* moc = VantorMoc::Create(bytes.data(), static_cast<vtrUint32>(bytes.size()));
    ASSERT_NE(moc, nullptr);
    VantorModel* first = moc->CreateModel();
    VantorModel* second = moc->CreateModel();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(moc->GetModelCount(), 2);

    first->SetParameterValue(1, 7.0f);
    EXPECT_FLOAT_EQ(first->GetParameterValue(1), 7.0f);
    EXPECT_FLOAT_EQ(second->GetParameterValue(1), 3.0f);
    // Ids are interned: both models hand out the same handles.
    EXPECT_EQ(first->GetParameterId(0), second->GetParameterId(0));

    moc->DeleteModel(first);
    moc->DeleteModel(second);
    moc->DeleteModel(nullptr);
    VantorMoc::Delete(moc);
    VantorMoc::Delete(nullptr);
}

namespace
{

struct CorruptCase
{
    const char* name;
    void (*damage)(std::vector<uint8_t>& image);
    bool headerLevel; // refused by revive too, so safe to create without the check
};

const CorruptCase corruptCases[] = {
    {"BadMagic", [](std::vector<uint8_t>& image) { image[0] = 'X'; }, true},
    {"VersionTooNew", [](std::vector<uint8_t>& image) { image[4] = 9; }, true},
    {"SizeNotWholeLines", [](std::vector<uint8_t>& image) { image.resize(image.size() - 10); }, true},
    {"AllZero", [](std::vector<uint8_t>& image) { std::fill(image.begin(), image.end(), 0); }, true},
    {"HugePartCount", [](std::vector<uint8_t>& image) { modelkit::setCount(image, 0, 0x7fffffff); }, false},
    {"NegativeDrawableCount", [](std::vector<uint8_t>& image) { modelkit::setCount(image, 4, -3); }, false},
    {"SectionOutsideImage",
     [](std::vector<uint8_t>& image)
     { modelkit::setSectionOffset(image, 9, static_cast<uint32_t>(image.size()) + 640); },
     false},
    {"ParentPartOutOfRange", [](std::vector<uint8_t>& image) { modelkit::setInt32(image, 9, 0, 12); }, false},
};

class CorruptMocTest : public ModelFixture, public ::testing::WithParamInterface<CorruptCase>
{
};

} // namespace

TEST_P(CorruptMocTest, IsRefusedWithALogLine)
{
    std::vector<uint8_t> image = modeltest::Write(modeltest::ParameterModel(), 4);
    GetParam().damage(image);
    const vtrUint32 size = static_cast<vtrUint32>(image.size());

    EXPECT_FALSE(VantorMoc::HasMocConsistencyFromUnrevivedMoc(image.data(), size));
    EXPECT_TRUE(Logged("[VTR] [E]")) << LogCapture::Joined();

    LogCapture::Lines().clear();
    EXPECT_EQ(VantorMoc::Create(image.data(), size, true), nullptr);
    EXPECT_TRUE(Logged("[VTR][E]Inconsistent MOC3.\n")) << LogCapture::Joined();

    if (GetParam().headerLevel)
    {
        LogCapture::Lines().clear();
        EXPECT_EQ(VantorMoc::Create(image.data(), size, false), nullptr);
        EXPECT_TRUE(Logged("[VTR] [E]")) << LogCapture::Joined();
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, CorruptMocTest, ::testing::ValuesIn(corruptCases),
                         [](const ::testing::TestParamInfo<CorruptCase>& info)
                         { return std::string(info.param.name); });

TEST_F(MocTest, MissingBytesAreRefused)
{
    const vtrByte byte = 0;
    EXPECT_EQ(VantorMoc::Create(nullptr, 640, true), nullptr);
    EXPECT_EQ(VantorMoc::Create(&byte, 0, false), nullptr);
    EXPECT_FALSE(VantorMoc::HasMocConsistencyFromUnrevivedMoc(nullptr, 64));
    EXPECT_EQ(VantorMoc::GetMocVersionFromBuffer(nullptr, 64), 0u);
    EXPECT_EQ(VantorMoc::GetMocVersionFromBuffer(&byte, 0), 0u);
    ASSERT_EQ(LogCapture::Lines().size(), 5u);
    for (const std::string& line : LogCapture::Lines())
    {
        EXPECT_EQ(line, "[VTR][E]Invalid mocBytes or size.\n");
    }
}

TEST_F(MocTest, VersionFromBufferReadsOnlyTheHeader)
{
    // Shorter than the header: the copy is padded, so nothing is read past it.
    const vtrByte shortMagic[3] = {'M', 'O', 'C'};
    EXPECT_EQ(VantorMoc::GetMocVersionFromBuffer(shortMagic, 3), 0u);
    EXPECT_TRUE(Logged("[VTR] [E]vtrGetMocVersion is failed. Corrupted moc3 file.\n"))
        << LogCapture::Joined();

    std::vector<uint8_t> image = modeltest::Write(modeltest::ParameterModel(), 3);
    image[4] = 9;
    EXPECT_EQ(VantorMoc::GetMocVersionFromBuffer(image.data(), static_cast<vtrUint32>(image.size())), 9u);
}

TEST_F(MocTest, CreateModelNeedsTheIdRegistry)
{
    const std::vector<uint8_t> bytes = modeltest::Write(modeltest::ParameterModel(), 4);
    VantorMoc* moc = VantorMoc::Create(bytes.data(), static_cast<vtrUint32>(bytes.size()));
    ASSERT_NE(moc, nullptr);

    VantorFramework::Dispose();
    LogCapture::Lines().clear();
    EXPECT_EQ(moc->CreateModel(), nullptr);
    EXPECT_TRUE(Logged("[VTR][E]")) << LogCapture::Joined();
    EXPECT_EQ(moc->GetModelCount(), 0);

    VantorFramework::Initialize();
    VantorMoc::Delete(moc);
}
