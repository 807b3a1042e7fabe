#include "collaboration/beam/model_record.hpp"
#include "collaboration/beam/tracking_data.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo::Collaboration
{
namespace
{

using vevo::testsupport::LogCapture;

// Two parameters, one part and one image item with one parameter.
ModelRecord example()
{
    ModelRecord record;
    record.revision = 9;
    record.modelData.parameterValues = {11, 12};
    record.modelData.partOpacities = {13};
    record.modelData.matrix[12] = 3.0f;
    ItemData item;
    item.linkId = 20001;
    item.relativeOrder = -2;
    item.setReverseVertical(true);
    item.parameterValues = {14};
    item.matrix[0] = 2.0f;
    record.items.append(item);
    return record;
}

TEST(ModelRecordTest, TheSlotsFollowTheLayoutAndReadBack)
{
    const CommonData data = modelRecordToCommonData(example());
    EXPECT_EQ(data.type, Beam::FrameData::Model);
    EXPECT_EQ(data.revision, 9);
    EXPECT_EQ(data.intValues, (std::vector<int16_t>{2, 11, 12, 1, 13, 1, 20001, -2, 5, 1, 14, 0}));
    ASSERT_EQ(data.floatValues.size(), 32u);
    EXPECT_EQ(data.floatValues[12], 3.0f);
    EXPECT_EQ(data.floatValues[16], 2.0f);

    ModelRecord back;
    ASSERT_TRUE(modelRecordFromCommonData(data, back));
    EXPECT_EQ(back.revision, 9);
    EXPECT_EQ(back.modelData.parameterValues, example().modelData.parameterValues);
    EXPECT_EQ(back.modelData.partOpacities, example().modelData.partOpacities);
    EXPECT_EQ(back.modelData.matrix, example().modelData.matrix);
    ASSERT_EQ(back.items.size(), 1);
    const ItemData& item = back.items.first();
    EXPECT_EQ(item.linkId, 20001);
    EXPECT_EQ(item.relativeOrder, -2);
    EXPECT_TRUE(item.isVisible());
    EXPECT_FALSE(item.isReverseHorizontal());
    EXPECT_TRUE(item.isReverseVertical());
    EXPECT_EQ(item.parameterValues, std::vector<int16_t>{14});
    EXPECT_TRUE(item.hasPartOpacities);
    EXPECT_TRUE(item.partOpacities.empty());
    EXPECT_EQ(item.matrix, example().items.first().matrix);
}

TEST(ModelRecordTest, BrokenRecordsDecodeEmptyAndAMissingOpacitySectionDoesNot)
{
    CommonData data = modelRecordToCommonData(example());
    data.intValues.pop_back(); // the item's opacity section
    ModelRecord back;
    {
        LogCapture log;
        EXPECT_TRUE(modelRecordFromCommonData(data, back));
        EXPECT_TRUE(log.warnings().isEmpty());
    }
    ASSERT_EQ(back.items.size(), 1);
    EXPECT_FALSE(back.items.first().hasPartOpacities);

    const struct
    {
        const char* name;
        std::vector<int16_t> ints;
        size_t floats;
    } broken[] = {
        {"five parameters, three given", {5, 1, 2, 3}, 16},
        {"negative parameter count", {-1, 0, 0}, 16},
        {"negative item count", {0, 0, -3}, 16},
        {"no model matrix", {0, 0, 0}, 15},
        {"an item without its matrix", {0, 0, 1, 20001, 0, 1, 0}, 16},
    };
    for (const auto& c : broken)
    {
        CommonData record;
        record.revision = 4;
        record.intValues = c.ints;
        record.floatValues.assign(c.floats, 2.0f);
        LogCapture log;
        ModelRecord result;
        EXPECT_FALSE(modelRecordFromCommonData(record, result)) << c.name;
        EXPECT_EQ(log.warnings(), QStringList{QStringLiteral("Failed to convert CommonData to TavrinData!!")})
            << c.name;
        EXPECT_EQ(result.revision, 4);
        EXPECT_TRUE(result.modelData.parameterValues.empty()) << c.name;
        EXPECT_EQ(result.modelData.matrix, Beam::identityMatrix) << c.name;
        EXPECT_TRUE(result.items.isEmpty()) << c.name;
    }
}

TEST(TrackingDataTest, SlotsAreNamedByTheirEnumeratorsAndReadFromFloatSlots)
{
    TrackingData tracking;
    EXPECT_EQ(tracking.size(), 78);
    EXPECT_EQ(tracking.id(0), QStringLiteral("Yaw"));
    EXPECT_EQ(tracking.id(18), QStringLiteral("ARKitEyeBlinkLeft"));
    EXPECT_EQ(tracking.id(77), QStringLiteral("LipSyncMouthO"));
    EXPECT_EQ(TrackingData::toString(TrackingData::None), QStringLiteral("None"));
    EXPECT_EQ(TrackingData::toString(TrackingData::Type(200)), QString());
    for (const int index : {78, -1})
    {
        try
        {
            tracking.id(index);
            ADD_FAILURE() << index;
        }
        catch (const std::out_of_range& e)
        {
            EXPECT_STREQ(e.what(), "No matching CameraParameters::Type");
        }
        EXPECT_THROW(tracking.value(index), std::out_of_range);
        EXPECT_THROW(tracking.setValue(index, 1), std::out_of_range);
    }

    CommonData many;
    many.intValues = {1, 2};
    for (int i = 0; i < 100; ++i)
    {
        many.floatValues.push_back(float(i));
    }
    const TrackingData fromMany(many);
    EXPECT_EQ(fromMany.value(77), 77.0f);
    CommonData few;
    few.floatValues = {5, 6};
    const TrackingData fromFew(few);
    EXPECT_EQ(fromFew.value(1), 6.0f);
    EXPECT_EQ(fromFew.value(2), 0.0f);
    const CommonData out = fromMany.toCommonData();
    EXPECT_EQ(out.type, Beam::FrameData::Tracking);
    EXPECT_TRUE(out.intValues.empty());
    EXPECT_EQ(out.floatValues.size(), 78u);
    EXPECT_GT(out.time, 1600000000000);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo::Collaboration
