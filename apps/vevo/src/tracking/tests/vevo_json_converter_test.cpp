/*
 * Drives the converter with a recording plug-in whose readable and writable versions each case
 * chooses, then checks both the returned optional and what the plug-in was asked. The result
 * separates three outcomes: no value when nothing was converted, a value (even an empty one) when
 * the plug-in ran, and an exception passed on. The last two tests check the version types on their
 * own, since the converter's decision rests on their read and write checks.
 */
#include "interfaces/vevo_json_compatibility_interface.hpp"
#include "tracking/vevo_json_converter.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tavrin::Selvo;
using FormatVersion = Plugin::VevoJsonCompatibilityInterface::FormatVersion;

namespace
{

// Reads and writes what the case says and records what it was asked.
class RecordingPlugin : public Plugin::VevoJsonCompatibilityInterface
{
public:
    RecordingPlugin(QList<FormatVersion> reads, QList<FormatVersion> writes)
        : reads(std::move(reads)), writes(std::move(writes))
    {
    }

    Plugin::Version version() const override { return {}; }
    QString pluginName() const override { return QStringLiteral("recording"); }
    // Counts the call and notes the target before it may throw, so a failed conversion is recorded
    // too. The prefix shows that the result came from here and that the document arrived
    // unchanged.
    QByteArray convert(const QByteArray& document, FormatVersion target) const override
    {
        ++calls;
        lastTarget = target;
        if (throws)
        {
            throw std::runtime_error("broken document");
        }
        return "converted:" + document;
    }
    QList<FormatVersion> readableFormatVersions() const override { return reads; }
    QList<FormatVersion> writableFormatVersions() const override { return writes; }

    QList<FormatVersion> reads;
    QList<FormatVersion> writes;
    bool throws = false;
    // Mutable because convert() is const in the interface, yet has to leave its record here.
    mutable int calls = 0;
    mutable FormatVersion lastTarget;
};

struct ConverterCase
{
    const char* name;
    QByteArray document;
    QList<FormatVersion> reads;
    QList<FormatVersion> writes;
    bool converted;
};

} // namespace

TEST(VevoJsonConverter, ConvertsOnlyReadableVersionsToTheCurrentFormat)
{
    // Each row pairs a document with the versions the plug-in reads and writes. A "major" of "2"
    // in quotes becomes -1, so a plug-in reading 2.0 refuses it while one reading -1.0 accepts it.
    // 3.0 is passed over because it is not in the readable list; the converter has no separate
    // test for a document that is already current.
    const QList<ConverterCase> cases = {
        {"2.0 read, 3.0 written", R"({"major":2,"minor":0})", {{2, 0}}, {{3, 0}}, true},
        {"3.0 is passed over", R"({"major":3,"minor":0})", {{2, 0}}, {{3, 0}}, false},
        {"major as a string", R"({"major":"2","minor":0})", {{2, 0}}, {{3, 0}}, false},
        {"a string reads as -1", R"({"major":"2","minor":0})", {{-1, 0}}, {{3, 0}}, true},
        {"missing fields read as -1.-1", R"({"name":"x"})", {{-1, -1}}, {{3, 0}}, true},
        {"not JSON reads as -1.-1", "not json", {{-1, -1}}, {{3, 0}}, true},
        {"a fraction is no integer", R"({"major":2.5,"minor":0})", {{2, 0}}, {{3, 0}}, false},
        {"3.0 not writable", R"({"major":2,"minor":0})", {{2, 0}}, {{2, 5}}, false},
        {"minor must match", R"({"major":2,"minor":1})", {{2, 0}}, {{3, 0}}, false},
        {"nothing readable", R"({"major":2,"minor":0})", {}, {{3, 0}}, false},
    };
    for (const ConverterCase& c : cases)
    {
        // A new plug-in for each row, so the call count starts at zero.
        auto plugin = std::make_shared<RecordingPlugin>(c.reads, c.writes);
        Vevo::VevoJsonConverter converter;
        converter.plugin = plugin;
        const std::optional<QByteArray> result = converter.convert(c.document);
        EXPECT_EQ(result.has_value(), c.converted) << c.name;
        // A refused document must not reach the plug-in at all, which the missing result alone
        // would not show.
        EXPECT_EQ(plugin->calls, c.converted ? 1 : 0) << c.name;
        // EXPECT_EQ does not end the test, so the result is checked again before it is
        // dereferenced.
        if (c.converted && result)
        {
            EXPECT_EQ(*result, "converted:" + c.document) << c.name;
            EXPECT_EQ(plugin->lastTarget, (FormatVersion{3, 0})) << c.name;
        }
    }
}

TEST(VevoJsonConverter, WithoutAPluginConvertsNothing)
{
    Vevo::VevoJsonConverter converter;
    EXPECT_FALSE(converter.convert(R"({"major":2,"minor":0})").has_value());
}

TEST(VevoJsonConverter, AnEmptyConversionIsStillAResult)
{
    struct Empty : RecordingPlugin
    {
        using RecordingPlugin::RecordingPlugin;
        // Returns a null byte array, which still makes an optional that holds a value.
        QByteArray convert(const QByteArray&, FormatVersion) const override { return {}; }
    };
    Vevo::VevoJsonConverter converter;
    converter.plugin = std::make_shared<Empty>(QList<FormatVersion>{{2, 0}}, QList<FormatVersion>{{3, 0}});
    const auto result = converter.convert(R"({"major":2,"minor":0})");
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->isEmpty());
}

TEST(VevoJsonConverter, LetsThePluginsExceptionThrough)
{
    auto plugin =
        std::make_shared<RecordingPlugin>(QList<FormatVersion>{{2, 0}}, QList<FormatVersion>{{3, 0}});
    // The plug-in reads 2.0 and writes 3.0, so both version checks pass and the throwing call is
    // really reached.
    plugin->throws = true;
    Vevo::VevoJsonConverter converter;
    converter.plugin = plugin;
    EXPECT_THROW(converter.convert(R"({"major":2,"minor":0})"), std::runtime_error);
}

TEST(FormatVersion, ValidityAndTheReadWriteChecks)
{
    // A zero major is valid with a minor above zero, as in 0.3, but 0.0 is not.
    EXPECT_TRUE((FormatVersion{0, 3}.isValid()));
    EXPECT_FALSE((FormatVersion{0, 0}.isValid()));
    EXPECT_FALSE((FormatVersion{-1, 0}.isValid()));
    // The empty second list means no version can be written, so canWrite() must refuse even 3.0.
    RecordingPlugin plugin({{1, 0}, {2, 0}, {0, 3}}, {});
    EXPECT_TRUE(plugin.canRead({2, 0}));
    EXPECT_TRUE(plugin.canRead({0, 3}));
    EXPECT_FALSE(plugin.canRead({2, 1}));
    EXPECT_FALSE(plugin.canRead({3, 0}));
    EXPECT_FALSE(plugin.canWrite({3, 0}));
}

TEST(PluginVersion, PrintsItsLabels)
{
    // The fourth field follows a hyphen and the fifth a plus sign; an empty one leaves out its
    // mark as well.
    EXPECT_EQ((Plugin::Version{1, 6, 0, {}, {}}.toString()), "1.6.0");
    EXPECT_EQ((Plugin::Version{1, 6, 0, {}, "x"}.toString()), "1.6.0+x");
    EXPECT_EQ((Plugin::Version{1, 6, 0, "beta", {}}.toString()), "1.6.0-beta");
    EXPECT_EQ((Plugin::Version{2, 0, 1, "rc", "7"}.toString()), "2.0.1-rc+7");
}
