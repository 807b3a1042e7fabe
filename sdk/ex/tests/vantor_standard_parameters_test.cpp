/*
 * Guards the table of standard parameters against accidental edits. It checks the table's size,
 * order and value ranges, samples the named accessors, compares Japanese texts exactly, and tries
 * isStandard with near misses. Positions in list() are used directly, so inserting or moving an
 * entry breaks these tests.
 */
#include "vantor_standard_parameters.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

using Vantor::Framework::Ex::VantorParameterSpec;
using Vantor::Framework::Ex::VantorStandardParameters;

TEST(StandardParameters, TableOrderIdsAndAccessors)
{
    const auto entries = VantorStandardParameters::list();
    // Stops on a wrong size, since the fixed positions below rely on it.
    ASSERT_EQ(entries.size(), 40u);
    EXPECT_EQ(entries.front().id, "ParamAngleX");
    EXPECT_EQ(entries[9].id, "ParamEyeBallForm");
    EXPECT_EQ(entries[24].id, "ParamBreath");
    EXPECT_EQ(entries.back().id, "ParamBaseY");

    // A set drops duplicates, so its size of 40 shows that the ids are unique.
    std::set<std::string> ids;
    int flagged = 0;
    for (const auto& entry : entries)
    {
        ids.insert(entry.id);
        flagged += entry.flag ? 1 : 0;
        EXPECT_LE(entry.minValue, entry.defaultValue) << entry.id;
        EXPECT_LE(entry.defaultValue, entry.maxValue) << entry.id;
    }
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(flagged, 13);

    EXPECT_EQ(VantorStandardParameters::paramMouthOpenY().id, "ParamMouthOpenY");
    EXPECT_EQ(VantorStandardParameters::paramShoulderY().maxValue, 10.0f);
    EXPECT_EQ(VantorStandardParameters::paramEyeLOpen().defaultValue, 1.0f);
}

TEST(StandardParameters, TextsAreKeptByteForByte)
{
    const auto entries = VantorStandardParameters::list();
    // The escape is an ideographic space, written out because it looks like an ordinary blank in
    // an editor.
    EXPECT_EQ(entries[3].name, "左眼\u3000開閉");
    EXPECT_EQ(entries[5].name, "右目\u3000開閉");
    EXPECT_EQ(entries[3].description, "+で画面の右を向く");
    EXPECT_EQ(entries[5].description, entries[3].description);
    // The leading blank belongs to the text and must not be trimmed.
    EXPECT_EQ(entries[9].name, " 目玉の拡大縮小");
    EXPECT_EQ(entries[7].description, " +で右を見る");
    EXPECT_EQ(entries[36].name, "胸揺れ");
    // Neighbouring entries can share a name, so the id and not the name identifies a parameter.
    EXPECT_EQ(entries[37].name, entries[36].name);
    EXPECT_EQ(entries[38].name, "全体の左右");
    EXPECT_EQ(entries[39].name, entries[38].name);
    EXPECT_EQ(entries[0].remarks, "顔の向き（左右の首振り）\n-30..30以上に振り向ける場合");
    EXPECT_EQ(entries[3].remarks, "更に開ける場合は1.5や2等、最大を増やす\nぎゅっと閉じる場合は、-0.5などに");
    EXPECT_EQ(entries[1].remarks, "");
}

TEST(StandardParameters, IsStandardComparesIdsExactly)
{
    // Covers the first and last table entries, then differences in case, a trailing blank, empty
    // text and the old id style, which is not converted before comparing.
    const std::pair<const char*, bool> cases[] = {
        {"ParamAngleX", true},   {"ParamBaseY", true}, {"ParamHairFluffy", true}, {"paramanglex", false},
        {"ParamAngleX ", false}, {"", false},          {"呼吸", false},           {"PARAM_ANGLE_X", false},
    };
    for (const auto& [id, standard] : cases)
        EXPECT_EQ(VantorStandardParameters::isStandard(id), standard) << id;
}
