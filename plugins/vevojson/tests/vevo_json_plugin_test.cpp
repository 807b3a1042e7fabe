/*
 * Drives VevoJsonPlugin_2_0::convert with small hand-assembled documents and compares what comes
 * back, either as exact bytes or as parsed members. document() pastes the text together, and the
 * graph helpers supply the "animation" value where a real node graph is wanted. The tests follow
 * the order of convert itself: the version checks, the documents passed through, then the graphs
 * turned into "parameter". The text is built by hand because a duplicate key or a wrongly typed
 * version could not survive a detour through QJsonObject.
 */
#include "graph_text.hpp"
#include "vevo_json_plugin.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vevo/testsupport/thrown_text.hpp>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Framework;
using namespace Tavrin::Selvo::Testing;
using Tavrin::Selvo::Plugin::VevoJson::VevoJsonPlugin_2_0;
using FormatVersion = Tavrin::Selvo::Plugin::VevoJsonCompatibilityInterface::FormatVersion;
using vevo::testsupport::thrownText;

namespace
{

// The arguments go in verbatim and unescaped, so each must already be JSON text. An empty minor or
// animation leaves that member out, and a non-empty rest must begin with its own comma. For
// example, document("2", "", "[1]") gives {"name": "kept", "major": 2, "animation": [1]}.
QByteArray document(const QByteArray& major, const QByteArray& minor, const std::string& animation,
                    const QByteArray& rest = {})
{
    QByteArray text = "{\"name\": \"kept\", \"major\": " + major;
    if (!minor.isEmpty())
        text += ", \"minor\": " + minor;
    if (!animation.empty())
        text += ", \"animation\": " + QByteArray::fromStdString(animation);
    return text + rest + "}";
}

// convert ends in the same Qt writer, so expectations sent through it match byte for byte in key
// order and spacing. Duplicate keys collapse here too.
QByteArray reindented(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).toJson(QJsonDocument::Indented);
}

} // namespace

TEST(VevoJsonPlugin, NamesItselfAndTheVersionsItReadsAndWrites)
{
    const VevoJsonPlugin_2_0 plugin;
    EXPECT_EQ(plugin.version().toString(), "1.3.0");
    EXPECT_EQ(plugin.pluginName(), "VevoJsonPlugin_2_0");
    EXPECT_EQ(plugin.readableFormatVersions(), (QList<FormatVersion>{{1, 0}, {2, 0}, {0, 3}}));
    EXPECT_EQ(plugin.writableFormatVersions(), (QList<FormatVersion>{{3, 0}}));
    EXPECT_TRUE(plugin.canRead({0, 3}));
    // 3.0 can be written but not read, which is why a 3.0 document takes convert's pass-through
    // branch.
    EXPECT_FALSE(plugin.canRead({3, 0}));
    EXPECT_TRUE(plugin.canWrite({3, 0}));
}

TEST(VevoJsonPlugin, RefusesDocumentsWithoutAValidVersionBeforeTargetsItCannotWrite)
{
    const VevoJsonPlugin_2_0 plugin;
    // The first two texts yield an empty root object and so have no version at all. "not json"
    // with target 2.0 is wrong on both counts and pins the order: the source version is reported
    // first.
    const struct
    {
        QByteArray text;
        FormatVersion target;
        const char* error;
    } cases[] = {
        {"not json", {3, 0}, "Invalid version!!"},
        {"[2, 0]", {3, 0}, "Invalid version!!"},
        {R"({"name": "x"})", {3, 0}, "Invalid version!!"},
        {R"({"major": "2", "minor": 0})", {3, 0}, "Invalid version!!"},
        {R"({"major": 0, "minor": 0})", {3, 0}, "Invalid version!!"},
        {"not json", {2, 0}, "Invalid version!!"},
        {R"({"major": 2, "minor": 0})", {2, 0}, "Invalid write version!!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thrownText([&] { plugin.convert(c.text, c.target); }), c.error) << c.text.toStdString();
}

TEST(VevoJsonPlugin, PassesOverWhatItCannotReadAndConvertsTheRest)
{
    const VevoJsonPlugin_2_0 plugin;
    // Still an object, just without graphs, so it takes the whole path through the graph reader.
    const std::string emptyGraphs = animationMember(settings({}));
    // Brings an old "parameter" that survives unless a graph is converted, and a "list" that must
    // survive in every case.
    const QByteArray rest = R"(, "parameter": {"old": true}, "list": [1, 2.5, "x"])";
    // The row without minor guards a restore step: Parts has already emptied the animation for Qt,
    // so convert must parse the original again. In the row with two animations, the object sets
    // found and the later key clears it, so nothing is cut out and Qt keeps the [1].
    const struct
    {
        const char* name;
        QByteArray text;
        QByteArray expected;
    } cases[] = {
        {"3.0 comes back re-indented", document("3", "0", "", rest),
         reindented(document("3", "0", "", rest))},
        {"2 without minor is valid but not readable", document("2", "", emptyGraphs),
         reindented(document("2", "", emptyGraphs))},
        {"0.3 without animation changes only its version", document("0", "3", "", rest),
         reindented(document("3", "0", "", rest))},
        {"an animation that is no object stays", document("1", "0", "[1]"),
         reindented(document("3", "0", "[1]"))},
        {"of two animation members the later counts, as the Qt classes keep it",
         document("2", "0", emptyGraphs, R"(, "animation": [1])"), reindented(document("3", "0", "[1]"))},
        {"an empty graph list replaces the old parameter", document("2", "0", emptyGraphs, rest),
         reindented(document("3", "0", "",
                             R"(, "parameter": {"trackingConnections": [], "automationConnections": []},)"
                             R"( "list": [1, 2.5, "x"])"))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plugin.convert(c.text, {3, 0}), c.expected) << c.name;
}

TEST(VevoJsonPlugin, WritesTheConnectionsIndentedWithSortedKeys)
{
    const VevoJsonPlugin_2_0 plugin;
    const auto old = settings({graph({source("TongueOut"), node<CurveNode>(), result("MouthOpen")})});
    const QByteArray written = plugin.convert(document("2", "0", animationMember(old)), {3, 0});
    // Compared byte for byte, so a change in Qt's indentation, even of the empty array, fails
    // here. The long fractions are 0.3 and 0.7 held as float and printed as double. The source
    // "TongueOut" comes out with a prefix, while the control name is unchanged.
    EXPECT_EQ(written, R"({
    "major": 3,
    "minor": 0,
    "name": "kept",
    "parameter": {
        "automationConnections": [
        ],
        "trackingConnections": [
            {
                "controlId": "MouthOpen",
                "curve": {
                    "keyframes": [
                        {
                            "anchor": {
                                "x": 0,
                                "y": 0
                            },
                            "nextControl": {
                                "x": 0.30000001192092896,
                                "y": 0
                            },
                            "type": 1
                        },
                        {
                            "anchor": {
                                "x": 1,
                                "y": 1
                            },
                            "previousControl": {
                                "x": 0.699999988079071,
                                "y": 1
                            },
                            "type": 0
                        }
                    ],
                    "max": 1,
                    "min": 0
                },
                "invert": false,
                "scale": 1,
                "smoothLevel": 0,
                "sourceId": "ARKitTongueOut",
                "weight": 1,
                "weightForceZero": false
            }
        ]
    }
}
)");
}

TEST(VevoJsonPlugin, AFitNodeKeepsBothOfItsBaseMembers)
{
    const VevoJsonPlugin_2_0 plugin;
    const auto old = settings(
        {graph({source("Pitch"), node<FitNode>([](FitNode& n) { n.base = 0.5f; }), result("Angle")})});
    const std::string animation = animationMember(old);
    // Through the Qt classes one "base" is lost and the graph cannot be read.
    const QJsonObject qtAnimation = QJsonDocument::fromJson(QByteArray::fromStdString(animation)).object();
    // Wrapped under "data" just as convert wraps its own graph text, so the two attempts differ in
    // how the graph was copied, not in its envelope.
    const QByteArray qtText = QJsonDocument(QJsonObject{{"data", qtAnimation}}).toJson();
    // Proves that the fixture depends on both members. Without this check, the rest could pass
    // even if convert sent the graph through Qt.
    EXPECT_THROW(fromJson(qtText.toStdString()), std::runtime_error);

    const QJsonObject root =
        QJsonDocument::fromJson(plugin.convert(document("2", "0", animation), {3, 0})).object();
    EXPECT_FALSE(root.contains("animation"));
    const QJsonArray connections = root["parameter"]["trackingConnections"].toArray();
    ASSERT_EQ(connections.size(), 1);
    EXPECT_EQ(connections[0]["sourceId"], "Pitch");
    EXPECT_EQ(connections[0]["controlId"], "Angle");
}

TEST(VevoJsonPlugin, AGraphItCannotReadPassesItsExceptionOut)
{
    const VevoJsonPlugin_2_0 plugin;
    // The version and target are valid, so the exception comes from the graph stage. The type
    // alone would not show that, since the version errors are std::runtime_error as well.
    for (const char* animation : {R"({"ptr_wrapper": {"id": 7}})", R"({"graphs": []})",
                                  R"({"ptr_wrapper": {"id": 2147483649, "data": {"graphs": [{"x": 1}]}}})"})
        EXPECT_THROW(plugin.convert(document("2", "0", animation), {3, 0}), std::runtime_error) << animation;
    // The brackets balance, so this is well-formed JSON 82 levels deep, counting the root and the
    // animation object. AnimationCopy's iterative pass copies it at that depth, which leaves the
    // refusal to the graph reader.
    const std::string deep = std::string(80, '[') + std::string(80, ']');
    EXPECT_THROW(plugin.convert(document("2", "0", R"({"deep": )" + deep + "}"), {3, 0}), std::runtime_error);
}

TEST(VevoJsonPlugin, OfTwoAnimationMembersTheLaterGraphIsConverted)
{
    const VevoJsonPlugin_2_0 plugin;
    // Both graphs are valid and differ in their names, so the result shows which was taken. The
    // second StartObject must clear the text copied for the first and move start, or the two would
    // run together.
    const std::string first = animationMember(settings({graph({source("First"), result("A")})}));
    const std::string later = animationMember(settings({graph({source("Later"), result("B")})}));
    const QByteArray text = document("2", "0", first, QByteArray(", \"animation\": ") + later.c_str());
    const QJsonObject root = QJsonDocument::fromJson(plugin.convert(text, {3, 0})).object();
    const QJsonArray connections = root["parameter"]["trackingConnections"].toArray();
    ASSERT_EQ(connections.size(), 1);
    EXPECT_EQ(connections[0]["sourceId"], "Later");
}
