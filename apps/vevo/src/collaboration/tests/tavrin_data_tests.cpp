// The records of collaboration frames built from a scene's sample character and its items.

#include "attached_picture.hpp"
#include "scene_fixture.hpp"

#include "collaboration/beam/tracking_data.hpp"
#include "collaboration/tavrin_data.hpp"
#include "scene/item.hpp"

#include <framework/model/drawable.hpp>
#include <framework/model/parameter.hpp>
#include <framework/model/part.hpp>
#include <framework/pipeline/source_attributes.hpp>

#include <QSignalSpy>

namespace scenetest
{
namespace
{

using Vevo::Collaboration::CommonData;
using Vevo::Collaboration::TavrinData;
using Vevo::Collaboration::TrackingData;

class TavrinDataTest : public SampleModelTest
{
protected:
    Vevo::Item* attachedPicture(int n)
    {
        return scenetest::attachedPicture(scene, model,
                                          home.filePath(QStringLiteral("pictures/%1.png").arg(n)));
    }
};

TEST_F(TavrinDataTest, TheRecordOfAModelReadsBackFromItsSlots)
{
    Vevo::Item* item = attachedPicture(0);
    TavrinData record;
    QSignalSpy added(&record, &TavrinData::itemAdded);
    record.update(model);
    record.update(model);
    EXPECT_EQ(record.revision, 1);
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).value<Vevo::Item*>(), item);

    const QList<Framework::Parameter*> parameters = model->parameters();
    ASSERT_EQ(record.modelData.parameterValues.size(), size_t(parameters.size()));
    ASSERT_FALSE(parameters.isEmpty());
    EXPECT_EQ(
        record.modelData.parameterValues[0],
        Vevo::Collaboration::toInt16(parameters[0]->value(), parameters[0]->min(), parameters[0]->max()));
    EXPECT_EQ(record.modelData.partOpacities.size(), size_t(model->parts().size()));
    ASSERT_EQ(record.items.size(), 1);
    EXPECT_EQ(record.items.first().linkId, int(item->id().toInt()));
    EXPECT_EQ(record.items.first().parameterValues.size(), 1u);

    const TavrinData back(record.toCommonData());
    EXPECT_EQ(back.revision, record.revision);
    EXPECT_EQ(back.modelData.parameterValues, record.modelData.parameterValues);
    EXPECT_EQ(back.modelData.partOpacities, record.modelData.partOpacities);
    EXPECT_EQ(back.modelData.matrix, record.modelData.matrix);
    ASSERT_EQ(back.items.size(), 1);
    EXPECT_EQ(back.items.first().linkId, record.items.first().linkId);
    EXPECT_EQ(back.items.first().matrix, record.items.first().matrix);
    EXPECT_TRUE(back.items.first().hasPartOpacities);
}

TEST_F(TavrinDataTest, OnlyCountsAndTheItemListChangeTheRevision)
{
    Vevo::Item* item = attachedPicture(0);
    TavrinData record;
    QSignalSpy removed(&record, &TavrinData::itemRemoved);
    record.update(model);
    item->setVisible(false);
    record.update(model);
    EXPECT_EQ(record.revision, 1);
    ASSERT_EQ(record.items.size(), 1);
    EXPECT_FALSE(record.items.first().isVisible());

    const int linkId = int(item->id().toInt());
    ASSERT_TRUE(scene->removeItem(item));
    record.update(model);
    EXPECT_EQ(record.revision, 2);
    EXPECT_TRUE(record.items.isEmpty());
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).toInt(), linkId);
}

TEST_F(TavrinDataTest, AnEleventhItemTakesAHiddenEntryOrNone)
{
    QList<Vevo::Item*> items;
    for (int i = 0; i < 10; ++i)
    {
        items << attachedPicture(i);
    }
    TavrinData record;
    record.update(model);
    ASSERT_EQ(record.items.size(), 10);

    Vevo::Item* eleventh = attachedPicture(10);
    QSignalSpy added(&record, &TavrinData::itemAdded);
    record.update(model);
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(record.items.size(), 10);

    // New entries come in no particular order: hide the item of the third.
    for (Vevo::Item* item : items)
    {
        if (int(item->id().toInt()) == record.items.at(2).linkId)
        {
            item->setVisible(false);
        }
    }
    record.update(model);
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).value<Vevo::Item*>(), eleventh);
    EXPECT_EQ(record.items.at(2).linkId, int(eleventh->id().toInt()));
    EXPECT_TRUE(record.items.at(2).isVisible());
}

TEST(TrackingParametersTest, MissingValuesTakeTheRegistrysDefaults)
{
    const TrackingData tracking(Framework::SourceParameters{{QStringLiteral("Yaw"), 10.0f}});
    EXPECT_EQ(tracking.value(0), 10.0f);
    for (int i = 1; i < tracking.size(); ++i)
    {
        EXPECT_EQ(tracking.value(i), Framework::SourceAttributes::attribute(tracking.id(i)).base) << i;
    }
}

} // namespace
} // namespace scenetest
