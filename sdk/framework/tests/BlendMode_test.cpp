/*
 * Checks how vtrBlendMode splits a packed integer into a colour and an alpha blend type, and which
 * name it gives each type. The tests cover the default value, packed values inside and outside the
 * name tables, and then the tables entry by entry, including the first number past each end.
 */
#include "Rendering/vtrBlendMode.hpp"

#include <gtest/gtest.h>

#include <string>

#include "FrameworkFixture.h"

using Vantor::Framework::vtrBlendMode;

namespace
{

// The names are framework strings, so they are made with the framework running.
using BlendMode = FrameworkFixture;

// Copies into std::string so that the expectations compare characters and not pointers.
std::string Text(const Vantor::Framework::vtrString& s)
{
    return s.GetRawString();
}

TEST_F(BlendMode, DefaultIsNormalOver)
{
    const vtrBlendMode mode;
    EXPECT_EQ(mode.GetColorBlendType(), 0u);
    EXPECT_EQ(mode.GetAlphaBlendType(), 0u);
    EXPECT_EQ(Text(mode.GetColorBlendTypeString()), "Normal");
    EXPECT_EQ(Text(mode.GetAlphaBlendTypeString()), "Over");
}

TEST_F(BlendMode, UnpacksTheCoresValue)
{
    struct Case
    {
        vtrInt32 packed;
        vtrUint32 color, alpha;
        const char* colorName;
        const char* alphaName;
    };
    // The low byte is the colour type and the next byte the alpha type: 0x0304 gives 4 and 3, and
    // 0x0411 gives 0x11 = 17 and 4. For -1 all bits are set, so both bytes read 0xFF.
    const Case cases[] = {
        {0x0304, 4, 3, "AddGlow", "ConjointOver"},
        {0x10102, 2, 1, "MultiplyCompatible", "Atop"}, // bits 16 and above dropped
        {1, 1, 0, "AddCompatible", "Over"},            // what older images get for additive
        {2, 2, 0, "MultiplyCompatible", "Over"},
        {0x0411, 17, 4, "Color", "DisjointOver"},
        {0x0512, 18, 5, "", ""}, // numbers beyond the tables stay, unnamed
        {-1, 0xFF, 0xFF, "", ""},
    };
    for (const auto& c : cases)
    {
        vtrBlendMode mode;
        mode.SetBlendMode(c.packed);
        EXPECT_EQ(mode.GetColorBlendType(), c.color) << c.packed;
        EXPECT_EQ(mode.GetAlphaBlendType(), c.alpha) << c.packed;
        EXPECT_EQ(Text(mode.GetColorBlendTypeString()), c.colorName) << c.packed;
        EXPECT_EQ(Text(mode.GetAlphaBlendTypeString()), c.alphaName) << c.packed;
    }
}

TEST_F(BlendMode, NamesOfEveryType)
{
    const char* const colors[] = {
        "Normal",   "AddCompatible", "MultiplyCompatible", "Add",         "AddGlow", "Darken",
        "Multiply", "ColorBurn",     "LinearBurn",         "Lighten",     "Screen",  "ColorDodge",
        "Overlay",  "SoftLight",     "HardLight",          "LinearLight", "Hue",     "Color"};
    // The position in the list is the type number, so reordering the names changes what is
    // expected.
    for (vtrUint32 type = 0; type < 18; ++type)
    {
        EXPECT_EQ(Text(vtrBlendMode::ColorBlendModeToString(type)), colors[type]) << type;
    }
    const char* const alphas[] = {"Over", "Atop", "Out", "ConjointOver", "DisjointOver"};
    for (vtrUint32 type = 0; type < 5; ++type)
    {
        EXPECT_EQ(Text(vtrBlendMode::AlphaBlendModeToString(type)), alphas[type]) << type;
    }
    // With 18 colour and 5 alpha names, the last valid numbers are 17 and 4; 18 and 5 are the
    // first without a name.
    EXPECT_TRUE(vtrBlendMode::ColorBlendModeToString(18).IsEmpty());
    EXPECT_TRUE(vtrBlendMode::AlphaBlendModeToString(5).IsEmpty());
    EXPECT_TRUE(vtrBlendMode::AlphaBlendModeToString(0xFFFFFFFFu).IsEmpty());
}

} // namespace
