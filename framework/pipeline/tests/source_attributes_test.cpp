/*
 * Checks the container for source values and the process-wide registry that describes the sources.
 * The registry starts with 49 built-in entries in a fixed order, and further ones can be appended
 * and removed at run time, with a signal for each change. Ranges, resting values and normalisation
 * are read from those entries, and the default values are collected from them into a container.
 * Because the registry is shared by the whole process, the tests look at the first 49 entries or
 * compare sizes before and after, and take out what they add.
 */
#include "framework/pipeline/source_attributes.hpp"

#include "framework/base/hands_parameters.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tavrin::Selvo::Framework;

namespace
{

using Attribute = SourceAttributes::Attribute;

// Every id a test registers goes again at its end: the registry lives as long as the process.
struct Registered
{
    // Keeps its own copy of the id for the destructor and records whether the append was accepted,
    // so a test can check that too.
    explicit Registered(const Attribute& attribute) : id(attribute.id)
    {
        added = SourceAttributes::append(attribute);
    }
    // Runs even if the test has already removed the id, which is fine because removing an unknown
    // id does nothing and sends no signal.
    ~Registered() { SourceAttributes::remove(id); }
    QString id;
    bool added;
};

} // namespace

// Follows the container through single inserts, merging, copying and clearing, with NaN offered at
// several points.
TEST(SourceParametersTest, NaNIsNeverStoredAndAbsentReadsZero)
{
    SourceParameters values;
    // Reading an absent id gives 0 without creating an entry, so presence has to be asked for
    // separately.
    EXPECT_EQ(values.value("Pitch"), 0.0f);
    EXPECT_FALSE(values.contains("Pitch"));
    EXPECT_TRUE(values.isEmpty());

    values.insert("Yaw", 3.0f);
    // NaN is ignored, not treated as a removal: "Yaw" keeps its 3, and "Pitch", which had no
    // value, still has none.
    values.insert("Yaw", std::numeric_limits<float>::quiet_NaN());
    values.insert("Pitch", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(values.value("Yaw"), 3.0f);
    EXPECT_FALSE(values.contains("Pitch"));

    SourceParameters base{{"Roll", 2.0f}, {"Yaw", 1.0f}, {"Yaw", 5.0f}};
    EXPECT_EQ(base.value("Yaw"), 5.0f); // a later pair wins
    // Merging overwrites "Yaw" with 7 and adds "Pitch", while the NaN leaves "Roll" at 2. Infinity
    // is not NaN and is stored like other numbers.
    base.insert(SourceParameters{{"Roll", std::numeric_limits<float>::quiet_NaN()},
                                 {"Yaw", 7.0f},
                                 {"Pitch", std::numeric_limits<float>::infinity()}});
    EXPECT_EQ(base.value("Roll"), 2.0f);
    EXPECT_EQ(base.value("Yaw"), 7.0f);
    EXPECT_EQ(base.value("Pitch"), std::numeric_limits<float>::infinity());

    // Taken before the removal to show that later changes to the one object do not reach the
    // other.
    const SourceParameters copy = base;
    base.remove("Yaw");
    EXPECT_TRUE(copy.contains("Yaw"));
    EXPECT_FALSE(base.contains("Yaw"));
    EXPECT_EQ(base.ids().size(), 2);
    base.clear();
    EXPECT_TRUE(base.isEmpty());
    // The copy still holds its three values after the other object was cleared. The comparison can
    // succeed because no NaN is stored, as NaN is not equal to itself.
    EXPECT_EQ(SourceParameters(copy.values()).values(), copy.values());
}

TEST(SourceAttributesTest, BuiltInTableInOrder)
{
    const QList<Attribute> attributes = SourceAttributes::attributes();
    // A lower bound and not an exact size, since other code in the process may have registered
    // more. It also guards the fixed indexes used below.
    ASSERT_GE(attributes.size(), 49);
    EXPECT_EQ(attributes.first().id, "FaceFound");
    EXPECT_EQ(attributes.at(48).id, "HandDistance");
    const QStringList first21 = {
        "FaceFound",   "Yaw",          "Pitch",         "Roll",         "PositionX", "PositionY", "PositionZ",
        "BrowYLeft",   "BrowYRight",   "EyeOpenLeft",   "EyeOpenRight", "EyeLookX",  "EyeLookY",  "MouthOpen",
        "MouthSpread", "EyeSmileLeft", "EyeSmileRight", "EyeWide",      "MouthX",    "MouseX",    "MouseY"};
    for (int i = 0; i < 49; ++i)
    {
        const Attribute& a = attributes.at(i);
        EXPECT_EQ(a.createdBy, "selvo VEVO") << i;
        if (i < 21)
        {
            EXPECT_EQ(a.id, first21.at(i));
        }
        else
        {
            // The hand entries follow the 21 others in the order of the enum: index 21 is type 0
            // and index 48 is type 27. Reordering the enum or the table alone breaks this.
            EXPECT_EQ(a.id, HandsParameters::toString(static_cast<HandsParameters::Type>(i - 21)));
        }
    }

    struct Row
    {
        const char* id;
        const char* group;
        float max, min, base;
        bool repeat;
    };
    // A sample across the groups. Of these rows, the two angles from -180 to 180 repeat, while the
    // hand angle from -90 to 90 does not.
    const Row rows[] = {
        {"FaceFound", "Face", 1, 0, 0, false},
        {"Yaw", "Face", 30, -30, 0, false},
        {"EyeOpenRight", "Eye", 2, 0, 1, false},
        {"MouthOpen", "Mouth", 1, 0, 0, false},
        {"MouthX", "iOS", 1, -1, 0, false},
        {"MouseY", "Desktop", 1, -1, 0, false},
        {"HandLeftAngleX", "HandLeft", 180, -180, 0, true},
        {"HandLeftAngleY", "HandLeft", 90, -90, 0, false},
        {"HandRightAngleZ", "HandRight", 180, -180, 0, true},
        {"HandRightFingerPinky", "HandRight", 1, 0, 1, false},
        {"HandBothFound", "HandBoth", 1, 0, 0, false},
        {"HandDistance", "HandBoth", 2, 0, 1, false},
    };
    for (const Row& row : rows)
    {
        const Attribute a = SourceAttributes::attribute(row.id);
        EXPECT_EQ(a.group, row.group) << row.id;
        EXPECT_EQ(a.max, row.max) << row.id;
        EXPECT_EQ(a.min, row.min) << row.id;
        EXPECT_EQ(a.base, row.base) << row.id;
        EXPECT_EQ(a.repeat, row.repeat) << row.id;
    }
    EXPECT_EQ(QString(SourceAttributes::MouseX), "MouseX");
    EXPECT_EQ(QString(SourceAttributes::Vevo), "selvo VEVO");
}

// Default values must equal the base of each built-in entry, which is 1 for the ids listed here
// and 0 for the rest.
TEST(SourceAttributesTest, DefaultValuesAreTheRestingValues)
{
    const SourceParameters values = SourceAttributes::defaultValues();
    const QStringList ones = {"EyeOpenLeft",          "EyeOpenRight",         "HandLeftOpen",
                              "HandRightOpen",        "HandLeftFingerThumb",  "HandLeftFingerIndex",
                              "HandLeftFingerMiddle", "HandLeftFingerRing",   "HandLeftFingerPinky",
                              "HandRightFingerThumb", "HandRightFingerIndex", "HandRightFingerMiddle",
                              "HandRightFingerRing",  "HandRightFingerPinky", "HandDistance"};
    for (const Attribute& a : SourceAttributes::attributes().mid(0, 49))
    {
        // Presence is checked on its own because an absent id also reads 0 and would pass the next
        // line unnoticed.
        EXPECT_TRUE(values.contains(a.id));
        EXPECT_EQ(values.value(a.id), ones.contains(a.id) ? 1.0f : 0.0f) << a.id.toStdString();
    }
}

TEST(SourceAttributesTest, NormalisingAndTheEmptyAttribute)
{
    const Attribute yaw = SourceAttributes::attribute("Yaw");
    ASSERT_TRUE(yaw.normalizable());
    // The value is (v - min) / (max - min): 0 gives 30 / 60 = 0.5. It is not clamped, so 45 gives
    // 75 / 60 = 1.25.
    EXPECT_EQ(yaw.normalized(0), 0.5f);
    EXPECT_EQ(yaw.normalized(-30), 0.0f);
    EXPECT_EQ(yaw.normalized(45), 1.25f);

    // An unknown id yields an empty attribute instead of an error, so callers have to check its
    // validity before using the range.
    const Attribute none = SourceAttributes::attribute("NobodyRegisteredThis");
    EXPECT_TRUE(none.id.isEmpty());
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(none.normalizable());
    EXPECT_FALSE(SourceAttributes::contains("NobodyRegisteredThis"));
}

// The registry finds entries by id through their position in the list, so a removal has to correct
// the positions behind it.
TEST(SourceAttributesTest, AppendRefusesKnownIdsAndRemoveKeepsTheIndex)
{
    // The spies count from their construction, so they must exist before the first append.
    QSignalSpy appended(SourceAttributes::instance(), &SourceAttributes::appended);
    QSignalSpy removed(SourceAttributes::instance(), &SourceAttributes::removed);

    // A refused append changes nothing: the range keeps its 30 instead of taking the 5, and no
    // signal is sent.
    EXPECT_FALSE(SourceAttributes::append({"Yaw", "Someone", "Face", 5, -5, 0, false}));
    EXPECT_EQ(SourceAttributes::attribute("Yaw").max, 30.0f);
    EXPECT_EQ(appended.count(), 0);

    // Remembered before the inner block, whose end destroys the three objects and should bring the
    // list back to this size.
    const qsizetype before = SourceAttributes::attributes().size();
    {
        Registered a({"TestA", "Script", "Script", 1, 0, 0.5f, false});
        Registered b({"TestB", "Script", "Script", 2, 0, 1, false});
        Registered c({"TestC", "Plugin", "Plugin", 3, 0, 1, true});
        EXPECT_TRUE(a.added && b.added && c.added);
        EXPECT_EQ(appended.count(), 3);
        EXPECT_EQ(SourceAttributes::attributes().last().id, "TestC");
        // The defaults follow the current registry and include entries added at run time.
        EXPECT_EQ(SourceAttributes::defaultValues().value("TestA"), 0.5f);

        SourceAttributes::remove("TestA");
        ASSERT_EQ(removed.count(), 1);
        // First signal, first argument: the removed id is passed along.
        EXPECT_EQ(removed.at(0).at(0).toString(), "TestA");
        EXPECT_FALSE(SourceAttributes::contains("TestA"));
        // Ids behind the removed one still find their own attribute.
        EXPECT_EQ(SourceAttributes::attribute("TestB").max, 2.0f);
        EXPECT_EQ(SourceAttributes::attribute("TestC").max, 3.0f);
        // A built-in entry ahead of the removed one must keep its position.
        EXPECT_EQ(SourceAttributes::attribute("HandDistance").max, 2.0f);

        SourceAttributes::remove("NobodyRegisteredThis");
        EXPECT_EQ(removed.count(), 1);
    }
    EXPECT_EQ(SourceAttributes::attributes().size(), before);
    EXPECT_EQ(SourceAttributes::attribute("Roll").max, 30.0f);
}
