/*
 * Pins down how identifiers are numbered, parsed, printed, compared and handed out. Each kind has
 * 10000 values: scenes from 0, models from 10000, images from 20000. A SceneObjectId holds a model
 * or an image and tells them apart by the number alone. The sequences behind generate() and the
 * leases belong to the whole process, so a test that takes values must give them back, and a model
 * value taken before the lease test would shift the numbers it expects.
 */
#include "framework/base/id.hpp"

#include <QMap>
#include <QVariant>

#include <gtest/gtest.h>

#include <vector>

using namespace Tavrin::Selvo::Framework;

namespace
{
// All 64 bits set, 18446744073709551615; it also serves as the sequential number of an identifier
// outside its range.
constexpr std::uint64_t invalid = ~std::uint64_t{0};

// The QDebug is a temporary and ends with its statement, so the text is complete before the
// return. Its automatic spacing leaves the blank at the end of the expected texts.
template <typename T> QString debugText(const T& value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}
} // namespace

TEST(Id, ValidityNumberAndReadableFormFollowTheRange)
{
    struct Row
    {
        std::uint64_t value;
        bool valid;
        std::uint64_t sequential;
        const char* pretty;
    };
    // The rows stand on both sides of each end of the model range. The sequential number is the
    // value less 10000, so 10003 gives 3. toInt() keeps the raw number even when it is not valid:
    // 9999 stays 9999.
    const Row models[] = {{invalid, false, invalid, "Model_Invalid"},
                          {9999, false, invalid, "Model_Invalid"},
                          {10000, true, 0, "Model_0"},
                          {10003, true, 3, "Model_3"},
                          {19999, true, 9999, "Model_9999"},
                          {20000, false, invalid, "Model_Invalid"}};
    for (const Row& row : models)
    {
        const ModelId id(row.value);
        EXPECT_EQ(id.toInt(), row.value);
        EXPECT_EQ(id.isValid(), row.valid) << row.value;
        EXPECT_EQ(id.sequentialNumber(), row.sequential) << row.value;
        EXPECT_EQ(id.toPrettyString(), QString(row.pretty));
    }
    EXPECT_EQ(ModelId().toInt(), invalid);
    EXPECT_EQ(SceneId(0).toPrettyString(), "Scene_0");
    EXPECT_EQ(ImageId(20012).toPrettyString(), "Image_12");
    EXPECT_FALSE(ImageId(30000).isValid());
    EXPECT_LT(ModelId(10001), ModelId(10002));
    EXPECT_EQ(ModelId(10001), ModelId(10001));
}

TEST(Id, ParseReadsTheRawValueAndParseFuzzyAlsoTheReadableForm)
{
    struct Row
    {
        const char* text;
        std::uint64_t parse;
        std::uint64_t fuzzy;
    };
    // parse() takes a plain number and checks the range, so 20003 is no model. parseFuzzy() also
    // takes the exact prefix "Model_" and adds 10000 to what follows: "Model_3" gives 10003. A
    // bare "3" is not read as a sequential number.
    const Row rows[] = {
        {"10003", 10003, 10003},
        {"Model_3", invalid, 10003},
        {"3", invalid, invalid},
        {"model_3", invalid, invalid},
        {"Model_", invalid, invalid},
        {"Model__3", invalid, invalid},
        {"Model_-1", invalid, invalid},
        {"Image_3", invalid, invalid},
        {"20003", invalid, invalid},
        {"", invalid, invalid},
        {"abc", invalid, invalid},
        {" 10003", 10003, 10003}, // the toolkit skips leading blanks
        // No range check after the underscore: the value lands outside the model range.
        {"Model_12000", invalid, 22000},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(ModelId::parse(row.text).toInt(), row.parse) << row.text;
        EXPECT_EQ(ModelId::parseFuzzy(row.text).toInt(), row.fuzzy) << row.text;
    }
    EXPECT_EQ(ModelId::toInt(QString()), invalid);
    EXPECT_EQ(ModelId::toInt("abc"), invalid);
    // This is 2 to the power of 64, one more than fits; it must give the invalid value and not
    // wrap round to 0.
    EXPECT_EQ(ModelId::toInt("18446744073709551616"), invalid);
}

TEST(Id, DebugOutputShowsValueAndReadableForm)
{
    EXPECT_EQ(debugText(ModelId(10003)), "10003 (\"Model_3\") ");
    EXPECT_EQ(debugText(SceneObjectId(ImageId(20001))), "20001 (\"Image_1\") ");
    // The stream's spacing comes back after the identifier.
    QString text;
    QDebug(&text) << ModelId(10000) << "x";
    EXPECT_EQ(text, "10000 (\"Model_0\") x ");
}

TEST(SceneObjectId, HoldsAModelOrAnImageAndComparesByValueOnly)
{
    const SceneObjectId none;
    EXPECT_FALSE(none.isValid());
    EXPECT_TRUE(none.isModel());
    EXPECT_EQ(none.toPrettyString(), "Model_Invalid");
    // Equal because both hold the same invalid number; the kind they were made from is not kept.
    EXPECT_EQ(none, SceneObjectId(ImageId()));

    struct Row
    {
        std::uint64_t value;
        bool valid;
        bool model;
    };
    // Whatever lies outside the image range reports itself as a model, 25 and 30000 included.
    // isModel() alone therefore does not prove a usable model; isValid() has to be asked as well.
    const Row rows[] = {{25, false, true},
                        {10005, true, true},
                        {20005, true, false},
                        {30000, false, true},
                        {invalid, false, true}};
    for (const Row& row : rows)
    {
        const SceneObjectId id(row.value);
        EXPECT_EQ(id.isValid(), row.valid) << row.value;
        EXPECT_EQ(id.isModel(), row.model) << row.value;
        EXPECT_EQ(id.modelId().isValid(), row.valid && row.model) << row.value;
    }

    const SceneObjectId a(ModelId(10001));
    const SceneObjectId b(ImageId(20000));
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(a < b);
    EXPECT_TRUE(ModelId(10001) == a);
    EXPECT_TRUE(a == ModelId(10001));
    EXPECT_FALSE(ModelId(10002) == a);

    // Ordered containers iterate images first, higher numbers first.
    QMap<SceneObjectId, int> map;
    map.insert(SceneObjectId(ModelId(10000)), 0);
    map.insert(SceneObjectId(ImageId(20000)), 1);
    map.insert(SceneObjectId(ModelId(10002)), 2);
    // The keys run 20000, 10002, 10000, which hold 1, 2 and 0.
    EXPECT_EQ(map.values(), (QList<int>{1, 2, 0}));
}

TEST(SceneObjectId, ParseFuzzyAndSetIntTryTheKindsInOrder)
{
    EXPECT_EQ(SceneObjectId::parseFuzzy("Image_2").toInt(), 20002u);
    EXPECT_FALSE(SceneObjectId::parseFuzzy("Image_2").isModel());
    EXPECT_EQ(SceneObjectId::parseFuzzy("Model_3").toInt(), 10003u);
    EXPECT_EQ(SceneObjectId::parseFuzzy("20000").toInt(), 20000u);
    EXPECT_FALSE(SceneObjectId::parseFuzzy("Scene_0").isValid());
    // The readable form would land at 20000 + 12000 = 32000, past the last image value 29999.
    EXPECT_FALSE(SceneObjectId::parseFuzzy("Image_12000").isValid());

    SceneObjectId id(ModelId(10004));
    // 3 and 7 lie outside their ranges, so neither is taken and the earlier value stays.
    id.setInt(ModelId(3), ImageId(7));
    EXPECT_EQ(id.toInt(), 10004u);
    // Now the model is still invalid but the image is valid, so the image is taken.
    id.setInt(ModelId(3), ImageId(20007));
    EXPECT_EQ(id.toInt(), 20007u);
    EXPECT_FALSE(id.isModel());
}

TEST(SceneObjectId, TravelsInVariantsWithItsOperators)
{
    registerIdMetaTypes();
    const QVariant a = QVariant::fromValue(SceneObjectId(ModelId(10001)));
    const QVariant b = QVariant::fromValue(SceneObjectId(ImageId(20001)));
    EXPECT_EQ(a, QVariant::fromValue(SceneObjectId(ModelId(10001))));
    EXPECT_NE(a, b);
    // The variant uses the type's own reversed order, so 20001 comes before 10001. Plain ModelId
    // values below sort upwards.
    EXPECT_EQ(QVariant::compare(b, a), QPartialOrdering::Less);
    EXPECT_EQ(QVariant::compare(QVariant::fromValue(ModelId(10001)), QVariant::fromValue(ModelId(10002))),
              QPartialOrdering::Less);
    EXPECT_TRUE(QMetaType::fromName("Tavrin::Selvo::Framework::SceneObjectId").isValid());
    EXPECT_TRUE(QMetaType::fromType<SceneId>().hasRegisteredDebugStreamOperator());
}

// Runs the whole range of scene identifiers; the test restores every value it takes.
TEST(Id, GenerateRunsTheSequenceThenReusesTheLowestReleasedValue)
{
    std::vector<SceneId> taken;
    // The checks below are relative to this value, so they do not depend on the sequence starting
    // at 0.
    const SceneId first = SceneId::generate();
    taken.push_back(first);
    while (true)
    {
        try
        {
            taken.push_back(SceneId::generate());
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "ID overflow");
            break;
        }
        // Ends the loop with a failure if the overflow is never reported: there are only 10000
        // scene values.
        ASSERT_LT(taken.size(), 10001u);
    }
    EXPECT_EQ(taken.back().toInt(), 9999u);
    for (std::size_t i = 1; i < taken.size(); ++i)
    {
        EXPECT_EQ(taken[i].toInt(), taken[i - 1].toInt() + 1);
    }
    EXPECT_THROW(SceneId::generate(), std::runtime_error);

    // Spent sequence: released values come back lowest first, each once.
    SceneId::release(SceneId(first.toInt() + 5));
    SceneId::release(SceneId(first.toInt() + 2));
    // Released twice on purpose: the value must come back once, so the third generate() below
    // throws.
    SceneId::release(SceneId(first.toInt() + 2));
    SceneId::release(SceneId(12345)); // not a scene value: ignored
    EXPECT_EQ(SceneId::generate().toInt(), first.toInt() + 2);
    EXPECT_EQ(SceneId::generate().toInt(), first.toInt() + 5);
    EXPECT_THROW(SceneId::generate(), std::runtime_error);

    // Both released values have been handed out again by now, so each value in the list is in use
    // and is given back once.
    for (const SceneId& id : taken)
    {
        SceneId::release(id);
    }
}

TEST(IdLease, GivesItsValueBackWhenItEnds)
{
    // Spend the model sequence with leases that end at once; the next lease still gets a value.
    std::uint64_t last = 0;
    for (int i = 0; i < 10000; ++i)
    {
        // The lease ends with each pass and releases its value, yet the sequence moves on through
        // 10000, 10001 and so forth to 19999. Released values are reused only once it is spent.
        const IdLease<ModelId> lease;
        last = lease.id().toInt();
    }
    EXPECT_EQ(last, 19999u);
    std::vector<IdLease<ModelId>> held;
    held.emplace_back();
    EXPECT_EQ(held.back().id().toInt(), 10000u);
    held.emplace_back();
    EXPECT_EQ(held.back().id().toInt(), 10001u);
    // The move hands the value over and leaves the old lease with an invalid identifier, so only
    // one of the two gives 10000 back.
    IdLease<ModelId> moved = std::move(held.front());
    EXPECT_EQ(moved.id().toInt(), 10000u);
    EXPECT_FALSE(held.front().id().isValid());
    // Only 10001 is released here, as 10000 now belongs to the moved lease; that is why the next
    // lease gets 10001.
    held.clear();
    const IdLease<ModelId> next;
    EXPECT_EQ(next.id().toInt(), 10001u);
}
