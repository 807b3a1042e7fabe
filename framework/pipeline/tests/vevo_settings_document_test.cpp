/*
 * Checks the settings document as plain data and the readers that fill it from JSON text. The
 * first two tests build documents in memory and exercise defaults, emptiness rules and the adding
 * and removing of records by key. The others send literal JSON through the full reader or the two
 * partial readers, then compare fields or exact exception texts. Small helpers turn a thrown
 * exception into a comparable string, so a test can check the kind of failure and its wording
 * together.
 */
#include "framework/pipeline/vevo_settings_document.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace Tavrin::Selvo::Framework;
using namespace std::chrono_literals;

namespace
{

// Starts from a new document on each call, because deserialize appends to the lists of its target.
// Exceptions pass straight through, which failure() relies on.
VevoSettingsDocument read(const std::string& text)
{
    VevoSettingsDocument document;
    deserialize(text, document);
    return document;
}

// Returns the message only when the exception is of the requested type or derived from it. Another
// type gives "other exception", so comparing the string checks type and text at once.
template <typename Exception> std::string failure(const std::string& text)
{
    try
    {
        read(text);
    }
    catch (const Exception& error)
    {
        return error.what();
    }
    catch (...)
    {
        return "other exception";
    }
    return "no exception";
}

// Not throwing is recorded as a non-fatal failure, so the calling test goes on. An exception that
// is not a runtime_error is not caught here and leaves the helper.
void expectRuntimeError(const std::function<void()>& operation, const char* text)
{
    try
    {
        operation();
        ADD_FAILURE() << "no exception, expected: " << text;
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), text);
    }
}

} // namespace

TEST(VevoSettingsDocument, DefaultsAndEmptiness)
{
    const VevoSettingsDocument document;
    EXPECT_TRUE(document.model.isEmpty());
    EXPECT_FALSE(document.model.names.has_value());
    EXPECT_TRUE(document.motionSync.enabled);
    EXPECT_TRUE(document.physicsWeight.isDefault());
    EXPECT_TRUE(document.isValid());

    const ItemProperty item;
    // These values belong to an item built in memory. A loaded item record that lacks "fps" reads
    // 0 instead of 30, as the reader tests below show.
    EXPECT_EQ(item.fps, 30);
    EXPECT_EQ(item.moveWeight, 1.0f);
    EXPECT_EQ(item.breathCycle, 3235);
    EXPECT_EQ(item.physicsWeight, 1.0f);
    EXPECT_TRUE(item.name.isEmpty() && item.description.isEmpty() && item.icon.isEmpty());
    EXPECT_FALSE(item.names || item.descriptions);

    // Only the three texts decide emptiness.
    ModelProperty model;
    model.names = TextMap{{"ja", "x"}};
    EXPECT_TRUE(model.isEmpty());
    model.icon = "ico_a.png";
    EXPECT_FALSE(model.isEmpty());
    ItemProperty other;
    other.fps = 12;
    EXPECT_TRUE(other.isEmpty());

    PhysicsWeight weight;
    // The values decide, not the length of the list: two weights of 1 still count as default,
    // while a single 0.5 does not.
    weight.values = {1.0f, 1.0f};
    EXPECT_TRUE(weight.isDefault());
    weight.values = {1.0f, 0.5f};
    EXPECT_FALSE(weight.isDefault());
    // NaN compares unequal to 1, so a list holding it must count as changed.
    weight.values = {std::nanf("")};
    EXPECT_FALSE(weight.isDefault());

    const MotionProperty motion;
    EXPECT_TRUE(motion.hotkey.backgroundEnabled && motion.hotkey.shortcutToggle);
    EXPECT_FALSE(motion.overridingPhysics || motion.fadeIn || motion.fadeOut);
    EXPECT_EQ(MotionProperty::clearKey, "Clear");
    EXPECT_EQ(MotionProperty::stopKey, "Stop");
    EXPECT_EQ(ExpressionProperty::clearKey, "Clear");
}

TEST(VevoSettingsDocument, PropertiesAreAddedOnceAndRemovedByExactKey)
{
    VevoSettingsDocument document;
    document.addMotionProperty("motions/idle.motion3.json");
    expectRuntimeError([&] { document.addMotionProperty("motions/idle.motion3.json"); },
                       "Failed to add motion-property! Already exists!");
    EXPECT_EQ(document.motions.size(), 1);
    // Keys are compared with their letter case, so this is a second record. It lands at index 1,
    // behind the first one at 0.
    document.addMotionProperty("Motions/Idle.motion3.json");
    EXPECT_EQ(document.motionPropertyIndex("Motions/Idle.motion3.json"), 1);
    EXPECT_EQ(document.motionPropertyIndex("missing"), -1);
    document.removeMotionProperty("motions/idle.motion3.json");
    EXPECT_FALSE(document.containsMotionProperty("motions/idle.motion3.json"));
    EXPECT_TRUE(document.containsMotionProperty("Motions/Idle.motion3.json"));
    // Removing a key that is already gone is an error, not a silent no-op.
    expectRuntimeError([&] { document.removeMotionProperty("motions/idle.motion3.json"); },
                       "Failed to remove motion-property! Not exists!");

    // Removal takes every record of the key, also duplicates that arrived through a file.
    document.expressions = {ExpressionProperty{"a"}, ExpressionProperty{"b"}, ExpressionProperty{"a"}};
    document.removeExpressionProperty("a");
    EXPECT_EQ(document.expressions.size(), 1);
    expectRuntimeError([&] { document.addExpressionProperty("b"); },
                       "Failed to add expression-property! Already exists!");
    // Only "b" was left, now at index 0, so the new record is appended at index 1.
    document.addExpressionProperty("c");
    EXPECT_EQ(document.expressionPropertyIndex("c"), 1);
    EXPECT_TRUE(document.containsExpressionProperty("b"));
    expectRuntimeError([&] { document.removeExpressionProperty("zz"); },
                       "Failed to remove expression-property! Not exists!");
}

TEST(VevoSettingsDocumentReader, RefusesEmptyBrokenAndOldTexts)
{
    const std::string invalidJson = "Failed to load `.vevo.json`! Invalid JSON!";
    // Empty text has its own exception type. std::invalid_argument is not a std::runtime_error, so
    // this case cannot share the table below.
    EXPECT_EQ(failure<std::invalid_argument>(""), "Failed to load `.vevo.json`! Empty JSON!");
    struct Row
    {
        std::string text;
        std::string message;
    };
    // The first four rows do not yield a JSON object: wrong root types, a cut-off object and two
    // NUL bytes, whose explicit length keeps the string from being empty. The rest are objects
    // refused by version. There a missing or non-numeric member shows as -1, and a number that is
    // not whole or does not fit an int shows as 0, so 3.5 with minor 1 reads as 0.1.
    const Row rows[] = {
        {"[]", invalidJson},
        {"{\"major\": 3", invalidJson},
        {"\"text\"", invalidJson},
        {std::string("\0\0", 2), invalidJson},
        {"{}", "Failed to load vevo.json! No support version: -1.-1"},
        {R"({"major": 2, "minor": 5})", "Failed to load vevo.json! No support version: 2.5"},
        {R"({"major": "3", "minor": 0})", "Failed to load vevo.json! No support version: -1.0"},
        {R"({"major": 3.5, "minor": 1})", "Failed to load vevo.json! No support version: 0.1"},
        {R"({"major": 1e300})", "Failed to load vevo.json! No support version: 0.-1"},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(failure<std::runtime_error>(row.text), row.message) << row.text;
    }
    // Deep nesting and odd members are data, not a reason to crash.
    EXPECT_EQ(failure<std::runtime_error>(std::string(100000, '[')), invalidJson);
}

TEST(VevoSettingsDocumentReader, ReadsEveryRecordByItsRules)
{
    const VevoSettingsDocument document = read(R"({
        "major": 3, "minor": 0,
        "model": {"name": "Orvel", "description": 5, "icon": "ico_h.png", "names": {"ja": "おるべる", "x": 1}},
        "motions": [
            {"fileKey": "m/a.motion3.json", "name": "A", "fadeIn": 500, "fadeOut": "x", "shortcut": "Ctrl+A",
             "backgroundEnabled": false, "event": "wave", "overridingPhysics": true},
            {},
            7
        ],
        "expressions": [{"fileKey": "e/smile.exp3.json", "fadeOut": 250, "shortcutToggle": false}],
        "physicsWeight": {"whole": 0.5, "values": [1, 0.25, "x"]},
        "physics": {"whole": 0.1},
        "item": {"name": "Star", "moveWeight": 0.5},
        "motionSync": {}
    })");
    EXPECT_EQ(document.model.name, "Orvel");
    // A number where text is expected reads as empty text and does not refuse the document.
    EXPECT_EQ(document.model.description, "");
    EXPECT_EQ(document.model.icon, "ico_h.png");
    ASSERT_TRUE(document.model.names);
    // An entry with a non-text value keeps its key and gets an empty text. A map that is absent
    // from the file stays unset, as the descriptions show.
    EXPECT_EQ(*document.model.names, (TextMap{{"ja", "おるべる"}, {"x", ""}}));
    EXPECT_FALSE(document.model.descriptions);

    // The empty object and the bare 7 each become a record with default values. Elements are not
    // dropped, so the indexes still match the positions in the file.
    ASSERT_EQ(document.motions.size(), 3);
    const MotionProperty& a = document.motions[0];
    EXPECT_EQ(a.fileKey, "m/a.motion3.json");
    EXPECT_EQ(a.fadeIn, 500ms);
    EXPECT_EQ(a.fadeOut, 0ms); // present but not a number
    EXPECT_EQ(a.hotkey.shortcut, "Ctrl+A");
    EXPECT_FALSE(a.hotkey.backgroundEnabled);
    EXPECT_TRUE(a.hotkey.shortcutToggle);
    EXPECT_EQ(a.event, "wave");
    EXPECT_TRUE(a.overridingPhysics);
    for (const int i : {1, 2})
    {
        const MotionProperty& plain = document.motions[i];
        EXPECT_TRUE(plain.fileKey.isEmpty());
        EXPECT_FALSE(plain.fadeIn);
        EXPECT_TRUE(plain.hotkey.backgroundEnabled && plain.hotkey.shortcutToggle);
        EXPECT_FALSE(plain.overridingPhysics);
    }
    ASSERT_EQ(document.expressions.size(), 1);
    EXPECT_EQ(document.expressions[0].fadeOut, 250ms);
    EXPECT_FALSE(document.expressions[0].hotkey.shortcutToggle);

    // The text holds both "physicsWeight" and "physics"; the first one wins, giving 0.5 and not
    // 0.1.
    EXPECT_EQ(document.physicsWeight.whole, 0.5f);
    // The "x" becomes 0 and keeps its place, so later weights would not shift to another position.
    EXPECT_EQ(document.physicsWeight.values, (std::vector<float>{1.0f, 0.25f, 0.0f}));
    EXPECT_EQ(document.item.name, "Star");
    EXPECT_EQ(document.item.fps, 0); // a loaded item record without "fps"
    EXPECT_EQ(document.item.moveWeight, 0.5f);
    EXPECT_FALSE(document.motionSync.enabled); // an object without "enabled"
}

TEST(VevoSettingsDocumentReader, VersionOnlyGivesDefaultsAndOlderKeysAreRead)
{
    // A missing minor number does not refuse the text as long as the major number is accepted.
    const VevoSettingsDocument plain = read(R"({"major": 3})");
    EXPECT_TRUE(plain.model.isEmpty());
    EXPECT_TRUE(plain.motions.isEmpty());
    // Without any "item" record the in-memory default of 30 stays; the 0 appears only when a
    // record is there but lacks the number.
    EXPECT_EQ(plain.item.fps, 30);
    EXPECT_TRUE(plain.motionSync.enabled);
    EXPECT_TRUE(plain.physicsWeight.isDefault());

    // Major 4 is accepted too. "physics" is used here because "physicsWeight" is absent, the fps
    // of 2.5 is not whole and reads 0, and a "model" that is an array causes no failure.
    const VevoSettingsDocument newer = read(R"({"major": 4, "minor": 2, "physics": {"values": [0.5]},
        "item": {"fps": 2.5}, "motionSync": {"enabled": true}, "model": [1]})");
    EXPECT_EQ(newer.physicsWeight.values, std::vector<float>{0.5f});
    EXPECT_EQ(newer.physicsWeight.whole, 1.0f);
    EXPECT_EQ(newer.item.fps, 0);
    EXPECT_TRUE(newer.motionSync.enabled);

    // Lists are appended to, so a reused target keeps what it had.
    VevoSettingsDocument target;
    target.addMotionProperty("kept");
    deserialize(R"({"major": 3, "motions": [{"fileKey": "new"}]})", target);
    EXPECT_EQ(target.motions.size(), 2);
}

TEST(VevoSettingsDocumentReader, PartialReadersNeverThrow)
{
    // Text that cannot be parsed gives the in-memory defaults here, where the full reader would
    // throw.
    EXPECT_EQ(deserializeOnlyItemProperty("not json").fps, 30);
    EXPECT_EQ(deserializeOnlyItemProperty("not json").moveWeight, 1.0f);
    // This text has no "major", so the partial readers work without the version check. The record
    // rule is the same as in the full reader: a missing "fps" gives 0.
    EXPECT_EQ(deserializeOnlyItemProperty(R"({"item": {"name": "x"}})").fps, 0);
    EXPECT_EQ(deserializeOnlyItemProperty(R"({"item": {"name": "x"}})").name, "x");
    EXPECT_EQ(deserializeOnlyModelProperty(R"({"model": {"name": "M"}})").name, "M");
    EXPECT_TRUE(deserializeOnlyModelProperty(R"({"model": "M"})").isEmpty());
    EXPECT_TRUE(deserializeOnlyModelProperty("").isEmpty());
}
