// How hit testing groups a scene's objects before trying them, on bare models and pictures:
// interlayer and wrap groups per target, the interlayer try order, and what stays in the list.
#include "qml/main/hit_groups.hpp"

#include <framework/base/selvo_framework.hpp>
#include <framework/model/model.hpp>
#include <framework/scene/image.hpp>

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

using Framework::SceneObject;

// Target ids for the table below. Both are non-zero because build() reads 0 as "no target".
// build() gives no object these ids, so the groups are keyed by the target id alone.
constexpr quint64 first = 10001;
constexpr quint64 second = 10002;

// One scene object: a model or a picture, each option's target (0 for none) and order.
struct ObjectSpec
{
    const char* name;
    bool model;
    quint64 interlayerTarget;
    int interlayerOrder;
    // Read for models only: build() sets no wrap option on a picture, so this and wrapOrder are
    // dropped when model is false.
    quint64 wrapTarget;
    int wrapOrder;
};

// One scene and the split expected of it. A target that should get no group is left out of the
// maps, and the size checks in the test then hold its absence.
struct GroupCase
{
    // Becomes the test name's suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* title;
    std::vector<ObjectSpec> objects;
    QStringList remaining;
    std::map<quint64, QStringList> interlayers; // in try order
    std::map<quint64, QStringList> wraps;       // in list order
};

// SceneObject is a variant of pointers; the generic lambda reads the name whichever kind is held.
QString nameOf(const SceneObject& object)
{
    return std::visit([](auto* o) { return o->objectName(); }, object);
}

QStringList names(const QList<LayeredObject>& group)
{
    QStringList result;
    for (const LayeredObject& entry : group)
        result.append(nameOf(entry.object));
    return result;
}

class HitGroupsTest : public ::testing::TestWithParam<GroupCase>
{
protected:
    // A failed start-up is fatal here, so the test body is skipped, but TearDown still runs.
    void SetUp() override { ASSERT_TRUE(Framework::SelvoFramework::startUp()); }
    void TearDown() override
    {
        // The objects go before the framework is cleaned up. Left to the fixture's destructor,
        // they would outlive it.
        models.clear();
        images.clear();
        Framework::SelvoFramework::cleanUp();
    }

    // Returns raw pointers in spec order; the fixture owns the objects, so the list is valid only
    // until TearDown. Holding them by unique_ptr keeps their addresses fixed while the vectors
    // grow.
    QList<SceneObject> build(const std::vector<ObjectSpec>& specs)
    {
        QList<SceneObject> objects;
        for (const ObjectSpec& spec : specs)
        {
            const Framework::ModelId interlayer =
                spec.interlayerTarget ? Framework::ModelId(spec.interlayerTarget) : Framework::ModelId();
            const Framework::ModelId wrap =
                spec.wrapTarget ? Framework::ModelId(spec.wrapTarget) : Framework::ModelId();
            if (spec.model)
            {
                auto& model = models.emplace_back(std::make_unique<Framework::Model>());
                model->setObjectName(QString::fromLatin1(spec.name));
                model->setInterlayerTargetModelId(interlayer);
                model->setInterlayerOrder(spec.interlayerOrder);
                model->setWrapTargetModelId(wrap);
                model->setWrapOrder(spec.wrapOrder);
                objects.append(model.get());
            }
            else
            {
                auto& image = images.emplace_back(std::make_unique<Framework::Image>());
                image->setObjectName(QString::fromLatin1(spec.name));
                image->setInterlayerTargetModelId(interlayer);
                image->setInterlayerOrder(spec.interlayerOrder);
                objects.append(image.get());
            }
        }
        return objects;
    }

    std::vector<std::unique_ptr<Framework::Model>> models;
    std::vector<std::unique_ptr<Framework::Image>> images;
};

TEST_P(HitGroupsTest, AttachedObjectsLeaveTheListForTheirTargetsGroup)
{
    const GroupCase& c = GetParam();
    QList<SceneObject> objects = build(c.objects);
    // Takes the attached objects out of the list passed in, so the remaining names can only be
    // read after this call.
    const HitGroups groups = takeLayerGroups(objects);

    QStringList remaining;
    for (const SceneObject& object : objects)
        remaining.append(nameOf(object));
    EXPECT_EQ(remaining, c.remaining);

    // Compared before the loop because value() gives an empty list for an absent key: the loop
    // alone would not notice a group for an unexpected target.
    EXPECT_EQ(std::size_t(groups.interlayers.size()), c.interlayers.size());
    for (const auto& [target, expected] : c.interlayers)
        EXPECT_EQ(names(interlayerTryOrder(groups.interlayers.value(target))), expected)
            << "target " << target;
    EXPECT_EQ(std::size_t(groups.wraps.size()), c.wraps.size());
    // Compared as stored, without interlayerTryOrder(), so the wrap order plays no part: W1 with
    // order 9 and W2 with order 1 stay in list order.
    for (const auto& [target, expected] : c.wraps)
        EXPECT_EQ(names(groups.wraps.value(target)), expected) << "target " << target;
}

// In the second case B has order 5 and is tried first; A and C share order 2 and keep their list
// order, giving B, A, C. In the third, one model has both targets set and lands in the interlayer
// group alone, with no wrap group made.
const GroupCase cases[] = {
    {"NothingAttached",
     {{"M", true, 0, 0, 0, 0}, {"P", false, 0, 0, 0, 0}, {"N", true, 0, 0, 0, 0}},
     {"M", "P", "N"},
     {},
     {}},
    {"EqualOrdersKeepListOrderHighestFirst",
     {{"A", false, first, 2, 0, 0}, {"B", true, first, 5, 0, 0}, {"C", false, first, 2, 0, 0}},
     {},
     {{first, {"B", "A", "C"}}},
     {}},
    {"BothOptionsMeanInterlayerOnly",
     {{"T", true, 0, 0, 0, 0}, {"Both", true, first, 3, first, 7}},
     {"T"},
     {{first, {"Both"}}},
     {}},
    {"WrapGroupsStayInListOrderAndTargetsApart",
     {{"W1", true, 0, 0, first, 9},
      {"W2", true, 0, 0, first, 1},
      {"Loose", false, 0, 0, 0, 0},
      {"I", false, second, 1, 0, 0},
      {"W3", true, 0, 0, second, 4},
      {"Last", true, 0, 0, 0, 0}},
     {"Loose", "Last"},
     {{second, {"I"}}},
     {{first, {"W1", "W2"}}, {second, {"W3"}}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, HitGroupsTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace
} // namespace Tavrin::Selvo::Vevo::Qml
